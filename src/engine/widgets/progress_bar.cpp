/*
 * Sets a fill widget's width from a value, measured against the full size taken at creation.
 */
#include "engine/widgets/progress_bar.h"

namespace vorn {

VORN_COMPONENT(ProgressBar);

void ProgressBar::Read(Fields& fields) {
    fields.Require("fill", mFill);
    fields("value", mValue);
    if (!mFill || &mFill->GetNode() == &GetNode()) fields.Fail("the fill must be a widget on another node");
}

void ProgressBar::OnCreate() {
    mFullSize = mFill->Size();
    Node& fill = mFill->GetNode();
    // Moves the node to the fill's left edge, so that the pivot can go there without a visible
    // shift.
    fill.SetPosition(fill.Position() + Vec2(mFill->Box().min.x * fill.Scale().x, 0));
    mFill->SetPivot({0, mFill->Pivot().y});
    SetValue(mValue);
}

void ProgressBar::SetValue(float value) {
    mValue = value > 0 ? std::min(value, 1.f) : 0;
    mFill->SetEnabled(mValue > 0);
    // A fill of 300 by 40 at 0.05 is 40 wide, not 15.
    mFill->SetWidth(std::max(mFullSize.x * mValue, std::min(mFullSize.x, mFullSize.y)));
}

}  // namespace vorn
