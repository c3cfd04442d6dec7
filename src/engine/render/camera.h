#pragma once
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace vorn {

/// Shows the nodes of some layers, with its own node at the centre of the picture: moving the node shakes the view.
/// Only the frontmost camera draws into the strip under the picture. Fields: "layers", "depth", "main".
class Camera : public Component {
public:
    /// The running cameras, back to front.
    static std::span<Camera* const> All();
    /// The running camera marked "main", or else the backmost; null when there is none.
    static Camera* Main();
    /// The frontmost running camera that sees `layer`, which is the one that draws it; or null.
    static Camera* For(Layer layer);

    LayerMask Layers() const { return mLayers; }
    void SetLayers(LayerMask layers) { mLayers = layers; }
    /// A greater depth is in front.
    int Depth() const { return mDepth; }
    void SetDepth(int depth);

    /// From the scene to the picture's design units.
    Affine View() const;
    /// Screen points are in the pixels of `Device`, like touches.
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 point) const;

    void Read(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    LayerMask mLayers{"Default"};
    int mDepth = 0;
    bool mMain = false;
};

/// On a camera's node: while it is enabled, what that camera and those behind it draw is blurred.
class Blur : public Component {};

}  // namespace vorn
