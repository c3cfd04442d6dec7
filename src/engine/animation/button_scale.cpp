/*
 * Scales a target node while its button is pressed. Pointer events reach Animate, which runs a
 * tween that hands each factor to Apply, the one place that writes the scale.
 */
#include "engine/animation/button_scale.h"

#include "engine/animation/tween.h"
#include "engine/widgets/pointer_listener.h"

namespace vorn {

VORN_COMPONENT(ButtonScale);

void ButtonScale::Read(Fields& fields) {
    fields("pressed", mPressed);
    if (const auto target = fields.Find("target")) mTarget = target->As<Node*>();
}

void ButtonScale::OnCreate() {
    if (!mTarget) mTarget = &GetNode();
    PointerListener& listener = PointerListener::Of(GetNode());
    listener.onPress.Add({this, &ButtonScale::OnPress});
    listener.onDragAway.Add({this, &ButtonScale::Release});
}

void ButtonScale::OnDisable() {
    // The motion ends first, or it could shrink the target again. The rest scale is then set
    // directly, since Animate does nothing when not running.
    mMotion.Stop();
    if (mFactor != 1) Apply(1);
}

void ButtonScale::OnPress(Node&, bool down) {
    Animate(down ? mPressed : 1);
}

void ButtonScale::Release() {
    Animate(1);
}

void ButtonScale::Animate(float factor) {
    constexpr float kSeconds = 0.09f;
    if (!IsRunning()) return;
    mMotion.Stop();
    // Starts from the current factor, so a release halfway, at 0.95, grows from there without a
    // jump.
    mMotion = Tween::Value(*this, mFactor, factor, kSeconds, [this](float value) { Apply(value); });
}

void ButtonScale::Apply(float factor) {
    if (!mTarget) return;
    // From a rest of 2, factor 0.9 gives 1.8. If other code then sets 3, the next call takes 3 as
    // the rest; without the comparison, 1.8 itself would become the rest and the shrinking would
    // add up.
    if (mTarget->Scale() != mGivenScale) mRestScale = mTarget->Scale();
    mFactor = factor;
    mGivenScale = mRestScale * factor;
    mTarget->SetScale(*mGivenScale);
}

}  // namespace vorn
