#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace vorn {

/// A function that goes on over several frames. It can `co_await` `NextFrame()`, `Wait(s)`, `WaitRealtime(s)`, or
/// another routine. Its parameters should be values, and it must not be a capturing lambda: both outlive the call.
class [[nodiscard]] Routine {
public:
    /// The earliest moment at which a routine goes on.
    struct Wake {
        uint64_t frame = 0;
        double gameTime = 0;
        double realTime = 0;
    };

    struct promise_type {
        Wake wake;
        Routine* awaited = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wake when) {
            wake = when;
            return {};
        }
        std::suspend_always await_transform(Routine&& inner) {
            awaited = &inner;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    /// Runs on as far as the time allows, while `mayGoOn` holds. Answers whether the routine has ended.
    bool Step(const std::function<bool()>& mayGoOn);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

Routine::Wake NextFrame();
/// Every wait lasts at least until the next frame.
Routine::Wake Wait(float gameSeconds);
Routine::Wake WaitRealtime(float realSeconds);

/// A routine, tween or delayed call that was started. Dropping this does not stop it.
class Task {
public:
    Task() = default;

    bool IsRunning() const { return static_cast<bool>(mEntry); }
    void Stop();

private:
    friend class Scheduler;
    struct Entry;
    Handle<Trackable> mEntry;
};

/// Runs `routine` up to its first wait, and from there in each frame's logic phase, until it ends or `owner` does.
/// It goes on while its owner is merely inactive.
Task StartRoutine(Trackable& owner, Routine routine);

/// Calls `action` after that much game time, unless `owner` has ended.
Task CallAfter(Trackable& owner, float seconds, std::function<void()> action);

/// Stops every routine and delayed call of `owner`.
void StopRoutines(const Trackable& owner);

}  // namespace vorn
