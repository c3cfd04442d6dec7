#pragma once
#include <cstdint>

/// The game's clocks. They move only when a frame begins, so a test can step them. Main thread only.
namespace vorn::Time {

/// After a hitch the game slows down rather than jumps.
inline constexpr float kMaxDelta = 0.05f;

/// Seconds of game time in this frame, at most `kMaxDelta`.
float Delta();
/// Seconds of real time in this frame.
float RealDelta();
/// Seconds of game time since start-up.
double Now();
/// Seconds of real time since start-up.
double Real();
/// The number of frames begun.
uint64_t Frame();

void BeginFrame(double realSeconds);

/// The device's calendar clock, in milliseconds since 1970-01-01 UTC.
int64_t UnixMs();
/// Takes the calendar clock off the system's: from here it runs on with the frames.
void SetUnixMs(int64_t now);

}  // namespace vorn::Time
