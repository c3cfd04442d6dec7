/*
 * Plays template-defined motions by turning elapsed time into a part of the way. `Restart` rewinds
 * and `Update` advances, both handing that part to `Sample`, which mixes the end values and passes
 * the result to the subclass's `Apply`. Time counts only while playing.
 */
#include "engine/animation/tweener.h"

#include "engine/core/time.h"
#include "engine/widgets/widget.h"

namespace vorn {

VORN_COMPONENT(TweenPosition);
VORN_COMPONENT(TweenScale);
VORN_COMPONENT(TweenRotation);
VORN_COMPONENT(TweenAlpha);

void Tweener::Read(Fields& fields) {
    fields("duration", mDuration);
    fields("delay", mDelay);
    fields.Enum("style", mStyle, {"once", "loop", "pingPong"});
    // The style sets the default ease, so it must be read before "ease".
    if (mStyle != Style::Once) mEase = mStyle == Style::Loop ? Ease::Linear : Ease::InOut;
    fields("ease", mEase);
    fields("playOnEnable", mPlayOnEnable);
}

void Tweener::Restart() {
    SetEnabled(true);
    mPlaying = true;
    mElapsed = 0;
    Sample(0);
}

void Tweener::OnEnable() {
    if (mPlayOnEnable) Restart();
}

void Tweener::Update() {
    if (!mPlaying) return;
    mElapsed += Time::Delta();
    if (mElapsed < mDelay) return;

    double rounds = mDuration > 0 ? (mElapsed - mDelay) / mDuration : 1;
    if (mStyle == Style::Loop) rounds = std::fmod(rounds, 1);
    // Folds time into a there-and-back path: 1.25 rounds becomes 0.75, on the way back.
    if (mStyle == Style::PingPong) rounds = 1 - std::abs(std::fmod(rounds, 2) - 1);
    Sample(Eased(mEase, static_cast<float>(rounds)));

    if (mStyle != Style::Once || rounds < 1) return;
    // Stops before signalling, so a listener may call `Restart` and have it last.
    Stop();
    onFinished();
}

void TweenAlpha::Apply(float alpha) {
    SetAlpha(GetNode(), alpha);
}

}  // namespace vorn
