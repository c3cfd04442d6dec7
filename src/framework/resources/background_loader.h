#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace vorn {

/// Runs reads on a worker thread, in order. The main thread sees them finish only in `Poll`, never in between,
/// so a `Poll` that waits makes every run alike however fast the disk is.
class BackgroundLoader {
public:
    /// A read that has been started. Dropping it drops the result; it must not be asked once the loader is gone.
    template <class T>
    class Request {
    public:
        bool IsDone() const { return mNumber <= mLoader->mSeenFinished; }

        /// Waits if need be and gives the result, once. Throws what the read threw.
        T Take() { return mResult.get(); }

    private:
        friend BackgroundLoader;
        Request(const BackgroundLoader& loader, std::future<T> result)
            : mLoader(&loader), mNumber(loader.mStarted), mResult(std::move(result)) {}

        const BackgroundLoader* mLoader;
        std::uint64_t mNumber;
        std::future<T> mResult;
    };

    /// `read` must own everything that it uses.
    template <class Read, class T = std::invoke_result_t<Read>>
    Request<T> Start(Read read) {
        std::promise<T> promise;
        std::future<T> result = promise.get_future();
        Enqueue(Job([promise = std::move(promise), read = std::move(read)]() mutable {
            try {
                promise.set_value(read());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }));
        return {*this, std::move(result)};
    }

    /// Notes which reads have finished; with `wait`, after waiting for all that were started.
    void Poll(bool wait);

private:
    using Job = std::packaged_task<void()>;

    void Enqueue(Job job);
    void Work(const std::stop_token& stop);

    std::uint64_t mStarted = 0;
    std::uint64_t mSeenFinished = 0;

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::deque<Job> mJobs;
    std::uint64_t mFinished = 0;
    /// Last, so that it has stopped before the rest goes.
    std::jthread mWorker;
};

}  // namespace vorn
