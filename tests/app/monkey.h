#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/core/random.h"

namespace vorn {

/// Taps, drags, types and pauses at random, as a child with the phone would, and notes what a player must never
/// meet: a screen that nothing leads out of, or a negative count of coins or props. Crashes and leaks are the
/// sanitizers' to find.
class Monkey {
public:
    /// Called when the game has quit, or should be started again on the same profile; gives the new game.
    using Relaunch = std::function<Driver&()>;

    Monkey(uint64_t seed, Relaunch relaunch);

    /// Plays for about that many frames, then stops at the end of the current gesture.
    void Play(int64_t frames);
    /// One gesture, or one pause.
    void Step();

    int64_t Frames() const { return mFrames; }
    int Restarts() const { return mRestarts; }
    /// Every view that was on top at some time.
    const std::set<std::string>& ViewsSeen() const { return mViewsSeen; }
    /// What went wrong, each with the frame at which it was seen.
    const std::vector<std::string>& Faults() const { return mFaults; }

    /// After this many touches on one top view, the monkey looks for the way out ...
    static constexpr size_t kTouchesToLeave = 300;
    /// ... which must take no more than this many random taps of the view's own controls.
    static constexpr size_t kTapsToEscape = 400;
    /// A screen with nothing to tap should change by itself within this much game time.
    static constexpr double kSecondsWithoutControls = 60;

private:
    /// Of those whose path contains `within`, if given, and of the notices.
    void TapControl(std::string_view within = {});
    void Escape();
    void TapAnywhere();
    void Drag();
    void TypeSomething();
    void Pause();
    void SecondFinger();
    void TurnTheClock();
    void StartAgain();

    void Run(int frames);
    /// One phase of the first finger: `&Driver::Down`, `&Driver::Move` or `&Driver::Up`.
    void Touch(void (Driver::*phase)(Vec2), float x, float y);
    void Check();
    void Fault(const std::string& what);

    Random mRandom;
    Relaunch mRelaunch;
    Driver* mDriver;
    int64_t mFrames = 0;
    int mRestarts = 0;
    std::vector<std::string> mFaults;

    std::set<std::string> mViewsSeen;
    std::string mTopView;
    size_t mTouchesOnTop = 0;
    size_t mErrorsSeen = 0;
    double mBareSeconds = 0;
};

}  // namespace vorn
