#pragma once
#include <chrono>

namespace vorn {

/// Says when frames are due. Time spent waiting for the screen counts as part of a frame, so it holds the same rate
/// with or without vsync.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// One period after the last was due; but a late frame is due at once, and the lost time is not made up.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond);
    /// The seconds since the last frame began.
    double BeginFrame(Clock::time_point now);

private:
    Clock::time_point mDue;
    Clock::time_point mLastBegin = Clock::now();
};

}  // namespace vorn
