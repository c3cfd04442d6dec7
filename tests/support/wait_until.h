#pragma once
#include <chrono>
#include <thread>

namespace vorn {

/// Repeats `step` until `isDone`, letting real time pass for other threads and processes.
/// Gives up, with false, after a time that only a fault can fill.
template <class Step, class Condition>
[[nodiscard]] bool WaitUntil(Step step, Condition isDone) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 90s;
    while (!isDone()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

}  // namespace vorn
