/*
 * Runs queued jobs one at a time on a worker thread that the first Enqueue starts. Enqueue counts
 * starts and Work counts ends; as jobs run in order, job n is done once the finished count reaches
 * n.
 */
#include "framework/resources/background_loader.h"

namespace vorn {

void BackgroundLoader::Poll(bool wait) {
    std::unique_lock lock(mMutex);
    if (wait) mChanged.wait(lock, [this] { return mFinished == mStarted; });
    mSeenFinished = mFinished;
}

void BackgroundLoader::Enqueue(Job job) {
    if (!mWorker.joinable()) mWorker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    const std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
    ++mStarted;
    mChanged.notify_all();
}

void BackgroundLoader::Work(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, stop, [this] { return !mJobs.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        // Unlocked during the job, so that Enqueue need not wait for a slow read.
        lock.unlock();
        job();
        // Frees what the job owns before it counts as finished.
        job = {};
        lock.lock();
        ++mFinished;
        mChanged.notify_all();
    }
}

}  // namespace vorn
