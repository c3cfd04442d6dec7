/*
 * Stores header lines and carries out requests one at a time on a worker thread. Send puts a job
 * into the worker's deque; the thread takes it out, performs it and posts the answer to the
 * receive queue named in the job. One stop token ends the wait for jobs, breaks off the transfer
 * and silences answers already posted.
 */
#include "http/client.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/boundary.h"
#include "core/loop.h"
#include "http/transfer.h"

namespace vexl {

void Headers::Set(const std::string& name, const std::string& value) {
    Require(!name.empty() && name.find_first_of(":; \r\n") == name.npos, "bad header name");
    Require(value.find_first_of("\r\n") == value.npos, "bad header value");
    // The lower-case key makes "Accept" and "accept" share one entry, while the line keeps the
    // caller's spelling.
    std::string key = name;
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "name;" is how libcurl is told to send an empty value.
    mLines[key] = value.empty() ? name + ";" : name + ": " + value;
}

void Headers::Add(const Headers& others) {
    for (const auto& [name, line] : others.mLines) mLines[name] = line;
}

class HttpClient::Worker {
public:
    struct Job {
        HttpRequest request;
        std::string queue;
        Answer answer;
    };

    void Add(Job job) {
        const std::scoped_lock lock(mMutex);
        mJobs.push_back(std::move(job));
        mHasJob.notify_one();
    }

private:
    std::optional<Job> Next(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        mHasJob.wait(lock, stop, [this] { return !mJobs.empty(); });
        // Checked before a job is taken, so jobs still waiting at a stop are dropped.
        if (stop.stop_requested()) return std::nullopt;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        return job;
    }

    void Work(const std::stop_token& stop) {
        while (auto job = Next(stop)) {
            HttpReply reply;
            // If Perform throws, reply keeps its initial kNoReply status and the request is still
            // answered.
            Guarded([&] { reply = mTransfer.Perform(job->request, stop); });
            // The closure holds its own copy of the token, which remains usable after the worker
            // is gone, and looks at it only when the queue is ticked.
            Post(job->queue, [stop, answer = std::move(job->answer), reply = std::move(reply)] {
                if (!stop.stop_requested()) answer(reply);
            });
        }
    }

    Transfer mTransfer;
    std::mutex mMutex;
    std::condition_variable_any mHasJob;
    std::deque<Job> mJobs;
    // Declared last, so the thread starts after the members it uses exist, and is stopped and
    // joined before they are destroyed.
    std::jthread mThread{[this](const std::stop_token& stop) { Work(stop); }};
};

HttpClient::HttpClient() : mWorker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, std::string queue, Answer answer) {
    mWorker->Add({std::move(request), std::move(queue), std::move(answer)});
}

}  // namespace vexl
