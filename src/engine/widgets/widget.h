#pragma once
#include <optional>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace vorn {

/// A rectangle of the interface, and the base of `Sprite`, `Label` and `Picture`, which all have these fields:
///
///     "size"   [width, height] (the natural size of what it shows)
///     "pivot"  the point of the rectangle that lies at its node: "center", "left", "right", "top", "bottom",
///              "topLeft", "topRight", "bottomLeft", "bottomRight", or [x, y] from 0 to 1, y up ("center")
///     "color"  the tint (white)
///     "alpha"  of this widget alone (1); `Opacity` or `SetAlpha(node, ...)` fades a whole subtree
///     "depth"  within a panel, greater is in front; equal depths draw in the tree's order (0)
///
/// A plain "Widget" in a template draws nothing. It takes room in a table or a list and gives a `HitBox` its size,
/// and its "alpha" is that of its whole subtree.
class Widget : public Graphic {
public:
    virtual Vec2 Size() const { return mSize ? *mSize : NaturalSize(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { mSize = size; }
    void SetWidth(float width) { SetSize({width, mSize ? mSize->y : Height()}); }
    void SetHeight(float height) { SetSize({mSize ? mSize->x : Width(), height}); }
    /// Takes the natural size of whatever it shows, until it is given a size again.
    void MakePixelPerfect() { mSize.reset(); }

    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot) { mPivot = pivot; }

    /// In its node's frame.
    Rect Box() const;

    void Read(Fields& fields) override;
    void Draw(Canvas&) override {}

protected:
    const std::optional<Vec2>& GivenSize() const { return mSize; }

private:
    virtual Vec2 NaturalSize() const { return Vec2(0); }

    std::optional<Vec2> mSize;
    Vec2 mPivot{0.5f};
};

/// The box around the enabled widgets on `node` and on the active nodes below it, in `node`'s own frame.
/// A panel that clips counts as its clip. None when there is no widget.
std::optional<Rect> WidgetBounds(const Node& node);

/// The opacity of a node together with everything below it.
float AlphaOf(const Node& node);
void SetAlpha(Node& node, float alpha);

/// Reads the field "pivot" as a widget does.
void ReadPivot(Fields& fields, Vec2& pivot);

}  // namespace vorn
