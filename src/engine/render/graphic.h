#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorn {

class Canvas;

/// The base of everything that is drawn. Fields: "color", "alpha", "depth".
class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    /// The colour's alpha. It fades this graphic alone; `Opacity` fades a whole subtree.
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    /// Among graphics in panels of one depth, a greater depth is in front.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    void Read(Fields& fields) override;

    /// The canvas is already in the node's frame, tinted, faded and clipped. A frame may be drawn once, twice or
    /// never, so the game must not depend on this call, and it must not change the scene.
    virtual void Draw(Canvas& canvas) = 0;

private:
    friend class FrameBuilder;

    Color mColor;
    int mDepth = 0;

    /// How large it was last drawn, and in which frame: this tells a tween from a scale at rest.
    float mDrawnScale = 0;
    uint64_t mDrawnFrame = 0;
};

}  // namespace vorn
