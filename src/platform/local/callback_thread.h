#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vorn {

/// A thread that runs what it is given, in order. What has not begun when it is destroyed is dropped.
class CallbackThread {
public:
    CallbackThread();

    void Post(std::function<void()> call);
    /// Returns once all that was posted has run.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    std::mutex mLock;
    std::condition_variable_any mChanged;
    /// A call stays at the front while it runs.
    std::deque<std::function<void()>> mCalls;
    /// Last, so that it ends before the rest goes.
    std::jthread mThread;
};

}  // namespace vorn
