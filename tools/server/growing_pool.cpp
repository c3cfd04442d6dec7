/*
 * Connections wait in one queue under one mutex: enqueue adds them and starts a thread if needed,
 * Work takes them in order, and shutdown sets the flag that lets waiting workers leave.
 */
#include "server/growing_pool.h"

#include <fmt/core.h>

#include <system_error>

namespace vorn::server {

void GrowingPool::enqueue(std::function<void()> task) {
    const std::scoped_lock lock(mMutex);
    mTasks.push_back(std::move(task));
    // With two tasks queued and one thread idle, 2 > 1 starts another thread.
    if (mTasks.size() > mIdle && mThreads.size() < mMaxThreads) {
        try {
            mThreads.emplace_back([this] { Work(); });
        } catch (const std::system_error& error) {
            // The task waits for a thread that is done.
            fmt::print(stderr, "vorn-server: no new thread for a connection: {}\n", error.what());
        }
    }
    mWake.notify_one();
}

void GrowingPool::shutdown() {
    {
        const std::scoped_lock lock(mMutex);
        mEnding = true;
    }
    mWake.notify_all();
    // Joined without the mutex, which the workers need in order to finish.
    for (std::thread& thread : mThreads) {
        if (thread.joinable()) thread.join();
    }
}

void GrowingPool::Work() {
    std::unique_lock lock(mMutex);
    for (;;) {
        ++mIdle;
        mWake.wait(lock, [this] { return !mTasks.empty() || mEnding; });
        --mIdle;
        if (mTasks.empty()) return;
        const std::function<void()> task = std::move(mTasks.front());
        mTasks.pop_front();
        // Unlocked, so that tasks run side by side.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace vorn::server
