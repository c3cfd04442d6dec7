/*
 * Spreads numbered jobs over threads that draw the next number from a shared counter, so a slow
 * job holds up only its own thread. Each job has its own slot for an error, which needs no lock
 * and keeps the messages in job order.
 */
#include "pack/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "pack/pack_error.h"

namespace vorn::pack {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };

    // The core count may be reported as 0, hence at least 1. Three jobs on eight cores start three
    // threads; no jobs start none.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, so the errors are complete below.
    workers.clear();

    std::erase(errors, "");
    if (!errors.empty()) throw PackError(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace vorn::pack
