/*
 * Spaces the frames of a loop with two separate times: when the next frame is due, and when the
 * last one began.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace vorn {
namespace {

/// For a game that names no rate.
constexpr int kUsualFrameRate = 60;

}  // namespace

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::duration second = std::chrono::seconds(1);
    // At 50 a second, after a frame due at 100 ms, the next is due at 120, or at 130 if it is 130
    // already.
    mDue = std::max(mDue + second / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate), now);
    return mDue;
}

double FramePacer::BeginFrame(Clock::time_point now) {
    return std::chrono::duration<double>(now - std::exchange(mLastBegin, now)).count();
}

}  // namespace vorn
