/*
 * Queues actions from any thread under one lock and runs those that are due in the main thread's
 * update.
 */
#include "sdk/ads/pomvi_thread_dispatcher.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vorn {

// For 500 ms set at 10.0 s, the result is 300 at 10.2 s and 0 from 10.5 s on; it never goes
// negative.
int64_t POMVIThreadDispatcher::TimeProcess::leftTime(double now) const {
    return std::max<int64_t>(0, serverTime - static_cast<int64_t>((now - latestTime) * 1000));
}

void POMVIThreadDispatcher::Initialize() {
    if (Instance()) return;
    Log::Info("Initialize POMVIThreadDispatcher");
    MakeInstance();
}

void POMVIThreadDispatcher::RunOnMainThread(std::function<void()> action, float delayTime) {
    const std::scoped_lock lock(sLock);
    if (!action || !sOpen) return;
    // Other threads use the time of the last reading, so their delay may count from slightly
    // before the post.
    if (std::this_thread::get_id() == sOpen->mMainThread) sOpen->mNow = Time::Real();
    const TimeProcess time{sOpen->mNow, static_cast<int64_t>(std::max(delayTime, 0.0f) * 1000)};
    sOpen->actions.push_back({std::move(action), time});
}

void POMVIThreadDispatcher::OnCreate() {
    const std::scoped_lock lock(sLock);
    mNow = Time::Real();
    // The first dispatcher stays the target; a second does not take over.
    if (!sOpen) sOpen = this;
}

void POMVIThreadDispatcher::OnDestroy() {
    const std::scoped_lock lock(sLock);
    if (sOpen == this) sOpen = nullptr;
}

void POMVIThreadDispatcher::Update() {
    // The lock is already released here, because an action may post again and the mutex is not
    // recursive.
    for (const ActionInfo& due : TakeDueActions()) due.action();
}

std::vector<POMVIThreadDispatcher::ActionInfo> POMVIThreadDispatcher::TakeDueActions() {
    const std::scoped_lock lock(sLock);
    mNow = Time::Real();
    std::vector<ActionInfo> due;
    // Actions not yet due go back in their old order, which keeps the queue oldest first.
    for (ActionInfo& entry : std::exchange(actions, {})) {
        (entry.time.leftTime(mNow) == 0 ? due : actions).push_back(std::move(entry));
    }
    return due;
}

}  // namespace vorn
