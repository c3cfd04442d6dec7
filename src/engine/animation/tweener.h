#pragma once
#include "engine/animation/curve.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace vorn {

/// A motion between two values, set up in a template: `TweenPosition`, `TweenScale`, `TweenRotation` or `TweenAlpha`.
///
///     "TweenScale": {"from": 0.8, "to": 1, "duration": 0.25, "ease": "back"}
///
///     "from", "to"    both required; a position or scale is [x, y] or one number, a rotation is in degrees
///     "duration"      seconds (1)
///     "delay"         seconds spent at "from" before it starts (0)
///     "ease"          see `Ease` ("out" when played once, "linear" in a loop, "inOut" in ping-pong)
///     "style"         "once", "loop" or "pingPong" ("once")
///     "playOnEnable"  starts again whenever its node becomes active (true)
///
/// It stops where it is when it is disabled or its node becomes inactive.
class Tweener : public Component {
public:
    /// Enables the component, jumps to "from" and plays; on an inactive node, once that is active.
    void Restart();
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }

    void SetDuration(float seconds) { mDuration = seconds; }

    void Read(Fields& fields) override;

    /// At the end of a tween that plays once.
    Signal<> onFinished;

private:
    enum class Style { Once, Loop, PingPong };

    virtual void Sample(float part) = 0;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    float mDuration = 1;
    float mDelay = 0;
    Ease mEase = Ease::Out;
    Style mStyle = Style::Once;
    bool mPlayOnEnable = true;

    bool mPlaying = false;
    double mElapsed = 0;
};

template <class T>
class TweenerOf : public Tweener {
public:
    void SetRange(T from, T to) {
        mFrom = from;
        mTo = to;
    }

    void Read(Fields& fields) override {
        Tweener::Read(fields);
        fields.Require("from", mFrom);
        fields.Require("to", mTo);
    }

private:
    virtual void Apply(T value) = 0;
    void Sample(float part) final { Apply(Mix(mFrom, mTo, part)); }

    T mFrom{0};
    T mTo{0};
};

class TweenPosition : public TweenerOf<Vec2> {
    void Apply(Vec2 position) override { GetNode().SetPosition(position); }
};

class TweenScale : public TweenerOf<Vec2> {
    void Apply(Vec2 scale) override { GetNode().SetScale(scale); }
};

class TweenRotation : public TweenerOf<float> {
    void Apply(float degrees) override { GetNode().SetRotation(degrees); }
};

/// Fades its node together with everything below it.
class TweenAlpha : public TweenerOf<float> {
    void Apply(float alpha) override;
};

}  // namespace vorn
