/*
 * Runs posted calls one at a time on a single worker thread; posting, running and waiting share
 * one lock and one condition variable.
 */
#include "platform/local/callback_thread.h"

namespace vorn {

CallbackThread::CallbackThread() : mThread([this](const std::stop_token& stop) { Run(stop); }) {}

void CallbackThread::Post(std::function<void()> call) {
    const std::scoped_lock lock(mLock);
    mCalls.push_back(std::move(call));
    mChanged.notify_all();
}

void CallbackThread::WaitUntilIdle() {
    std::unique_lock lock(mLock);
    mChanged.wait(lock, [this] { return mCalls.empty(); });
}

void CallbackThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(mLock);
    while (mChanged.wait(lock, stop, [this] { return !mCalls.empty(); }) && !stop.stop_requested()) {
        // Moved out but not yet popped: the entry left at the front keeps mCalls non-empty, so
        // WaitUntilIdle cannot return while the call runs.
        const std::function<void()> call = std::move(mCalls.front());
        // The lock is released so that the call itself may Post.
        lock.unlock();
        call();
        lock.lock();
        mCalls.pop_front();
        mChanged.notify_all();
    }
}

}  // namespace vorn
