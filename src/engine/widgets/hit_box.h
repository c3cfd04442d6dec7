#pragma once
#include <optional>

#include "engine/render/graphic.h"

namespace vorn {

/// The part of the screen where its node takes presses, keeping them from whatever lies behind. It has its place in
/// the draw order like a widget, is clipped like one, and works however transparent its node is.
/// `SetEnabled(false)` lets presses through. To hear of them, use a `PointerListener`.
///
///     "size"    [width, height]; by default that of the node's widget or clipping panel, or else of the widgets below
///     "center"  of a box with a "size" ([0, 0])
///     "depth"   (that of the first widget on or below the node)
class HitBox : public Graphic {
public:
    /// In the node's frame.
    Rect Box() const;
    void SetSize(Vec2 size) { mSize = size; }

    void Read(Fields& fields) override;
    void Draw(Canvas&) override {}

private:
    void OnCreate() override;

    std::optional<Vec2> mSize;
    Vec2 mCentre{0};
    bool mHasDepth = false;
};

}  // namespace vorn
