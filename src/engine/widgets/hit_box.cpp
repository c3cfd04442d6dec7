/*
 * Works out a hit box's depth and rectangle, borrowing from widgets what the description leaves
 * out.
 */
#include "engine/widgets/hit_box.h"

#include "engine/widgets/widget.h"

namespace vorn {

VORN_COMPONENT(HitBox);

void HitBox::Read(Fields& fields) {
    Graphic::Read(fields);
    fields("size", mSize);
    fields("center", mCentre);
    mHasDepth = fields.Find("depth").has_value();
}

void HitBox::OnCreate() {
    if (mHasDepth) return;
    // Taken over once, at creation: later changes to the widget's depth are not followed, whereas
    // Box asks the widget anew on each call.
    if (const auto* widget = GetNode().GetInChildren<Widget>()) SetDepth(widget->Depth());
}

Rect HitBox::Box() const {
    if (mSize) return Rect::Around(mCentre, *mSize);
    if (const auto* widget = GetNode().Get<Widget>()) return widget->Box();
    return WidgetBounds(GetNode()).value_or(Rect{});
}

}  // namespace vorn
