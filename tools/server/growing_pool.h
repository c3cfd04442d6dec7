#pragma once
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorn::server {

/// Runs the server's connections, starting a thread whenever every one it has is busy, up to a cap. The library's own
/// pool has a fixed few threads, and a connection that sends nothing holds one until it times out: a few hundred
/// such connections used to keep a login waiting for minutes. A thread that is done waits for the next connection.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(size_t maxThreads) : mMaxThreads(maxThreads) {}
    GrowingPool(const GrowingPool&) = delete;
    GrowingPool& operator=(const GrowingPool&) = delete;
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> task) override;
    /// Runs what is queued, then ends every thread.
    void shutdown() override;

private:
    void Work();

    const size_t mMaxThreads;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mTasks;
    std::vector<std::thread> mThreads;
    size_t mIdle = 0;  ///< Threads waiting for a task, including those woken for one but not yet running it.
    bool mEnding = false;
};

}  // namespace vorn::server
