/*
 * Runs a job for each level in forked processes and brings the results back through shared memory.
 * Run maps the memory before it forks, so parent and children see the same counters and result
 * slots. Each child claims the next index from `taken` until none is left, while the parent polls
 * for ended children and reports `done`. The results are copied out only if every level was
 * finished.
 */
#include "levels/bot/workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

namespace vorn::levels {
namespace {

/// Zeroed memory that forked processes have in common.
class SharedMemory {
public:
    // mmap refuses a length of zero, so Run returns on an empty list before it gets here.
    explicit SharedMemory(size_t size)
        : mSize(size), mData(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (mData == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot share memory");
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(mData, mSize); }

    template <class T>
    T* As() const {
        return static_cast<T*>(mData);
    }

private:
    size_t mSize;
    void* mData;
};

struct Counters {
    std::atomic<size_t> taken;
    std::atomic<size_t> done;
};

void Spawn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    if (child > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    body();
    // The child must not return into the parent's code, nor run its exit handlers or flush its
    // copied buffers.
    _exit(EXIT_SUCCESS);
}

void AwaitWorkers(std::string_view what, const Counters& counters, size_t total) {
    const bool terminal = isatty(STDERR_FILENO) != 0;
    const size_t steps = terminal ? 100 : 10;
    size_t shown = 0;
    for (bool running = true; running;) {
        const pid_t ended = waitpid(-1, nullptr, WNOHANG);
        running = ended >= 0;
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const size_t done = counters.done;
        // Prints only when the step changes: with 40 levels and 10 steps, at every fourth level.
        // The total is never zero here.
        if (std::exchange(shown, done * steps / total) == done * steps / total) continue;
        fmt::print(stderr, "{} {} of {}{}", what, done, total, terminal && done < total ? '\r' : '\n');
    }
}

}  // namespace

Workers::Workers(unsigned count) : mCount(count > 0 ? count : std::max(std::thread::hardware_concurrency(), 1u)) {}

void Workers::Run(std::string_view what, std::span<const int> levels, std::span<std::byte> results,
                  const Job& job) const {
    if (levels.empty()) return;
    const SharedMemory sharedCounters(sizeof(Counters));
    const SharedMemory sharedResults(results.size());
    Counters& counters = *std::construct_at(sharedCounters.As<Counters>());
    const auto work = [&] {
        for (size_t index = counters.taken++; index < levels.size(); index = counters.taken++) {
            try {
                // Map passes one Result for each level, so the quotient is the size of one slot.
                // Results stay in the order of the levels, whichever process finishes first.
                job(levels[index], sharedResults.As<std::byte>() + index * (results.size() / levels.size()));
                ++counters.done;
            } catch (const std::exception& error) {
                fmt::print(stderr, "level {}: {}\n", levels[index], error.what());
                // Leaves no index to claim, so the other workers stop after their current level.
                counters.taken = levels.size();
            }
        }
    };
    for (size_t i = 0; i < std::min<size_t>(mCount, levels.size()); ++i) Spawn(work);
    AwaitWorkers(what, counters, levels.size());
    // Also catches a child that died without an exception, since its claimed level was never
    // counted.
    if (counters.done < levels.size()) throw std::runtime_error("a worker stopped before it had finished");
    std::copy_n(sharedResults.As<std::byte>(), results.size(), results.begin());
}

}  // namespace vorn::levels
