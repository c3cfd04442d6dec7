#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorn {

/// Multiplies its alpha into every graphic on its node and below. Field: "alpha".
class Opacity : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }

    void Read(Fields& fields) override;

private:
    float mAlpha = 1;
};

/// Gives the graphics on its node and below a place in the draw order, and can fade and clip them. A panel inside
/// another sorts by its own depth alone, but is faded and clipped by both.
/// Fields: "alpha", "depth", "clip" (a size), "clipCentre".
class Panel : public Opacity {
public:
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    /// In the node's frame. Under a rotation it clips to the upright box around it.
    const std::optional<Rect>& Clip() const { return mClip; }
    void SetClip(std::optional<Rect> clip) { mClip = clip; }

    void Read(Fields& fields) override;

private:
    int mDepth = 0;
    std::optional<Rect> mClip;
};

}  // namespace vorn
