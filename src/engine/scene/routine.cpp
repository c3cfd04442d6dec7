/*
 * Advances coroutines by the wake moment that each leaves in its promise. The wait functions set
 * the limits they need and leave the others at 0; Step resumes the coroutine once all are reached.
 * Starting and stopping go through the Scheduler.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace vorn {
namespace {

/// Sums of frame times fall a hair short of round numbers; half a second must still take thirty frames.
constexpr double kSlack = 1e-5;

bool IsDue(const Routine::Wake& wake) {
    return Time::Frame() >= wake.frame && Time::Now() + kSlack >= wake.gameTime &&
           Time::Real() + kSlack >= wake.realTime;
}

Routine Delayed(float seconds, std::function<void()> action) {
    // The action lives in the coroutine's frame, so it lasts through the wait.
    co_await Wait(seconds);
    action();
}

}  // namespace

bool Routine::Step(const std::function<bool()>& mayGoOn) {
    promise_type& state = mFrame.promise();
    while (!mFrame.done()) {
        // The inner routine must end before this one goes on, so nested routines halt at the
        // innermost wait.
        if (state.awaited && !state.awaited->Step(mayGoOn)) return false;
        if (!IsDue(state.wake) || !mayGoOn()) return false;
        // Cleared before resuming, because the awaited routine may be a temporary that dies as the
        // body goes on.
        state.awaited = nullptr;
        mFrame.resume();
    }
    return true;
}

Routine::Wake NextFrame() {
    return {.frame = Time::Frame() + 1};
}

Routine::Wake Wait(float gameSeconds) {
    return {.frame = Time::Frame() + 1, .gameTime = Time::Now() + gameSeconds};
}

Routine::Wake WaitRealtime(float realSeconds) {
    return {.frame = Time::Frame() + 1, .realTime = Time::Real() + realSeconds};
}

Task StartRoutine(Trackable& owner, Routine routine) {
    return Scheduler::Instance().Start(owner, std::move(routine));
}

Task CallAfter(Trackable& owner, float seconds, std::function<void()> action) {
    return StartRoutine(owner, Delayed(seconds, std::move(action)));
}

void StopRoutines(const Trackable& owner) {
    Scheduler::Instance().StopAll(owner);
}

}  // namespace vorn
