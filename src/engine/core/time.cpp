/*
 * Keeps the clock readings in one per-run value that advances only in BeginFrame. UnixMs asks the
 * system until SetUnixMs has stored a start, then adds real time to it.
 */
#include "engine/core/time.h"

#include <chrono>
#include <optional>

#include "engine/core/singleton.h"

namespace vorn::Time {
namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    double game = 0;
    double real = 0;
    uint64_t frame = 0;
    std::optional<int64_t> unixMsAtStart;
};

PerRun<Clocks> sClocks;

int64_t RealMs() {
    return static_cast<int64_t>(sClocks->real * 1000);
}

}  // namespace

float Delta() {
    return sClocks->delta;
}

float RealDelta() {
    return sClocks->realDelta;
}

double Now() {
    return sClocks->game;
}

double Real() {
    return sClocks->real;
}

uint64_t Frame() {
    return sClocks->frame;
}

void BeginFrame(double realSeconds) {
    Clocks& clocks = *sClocks;
    clocks.realDelta = static_cast<float>(realSeconds);
    // A frame of 0.2 real seconds adds 0.05 to the game clock but the full 0.2 to the real one.
    clocks.delta = std::min(clocks.realDelta, kMaxDelta);
    clocks.game += clocks.delta;
    clocks.real += realSeconds;
    ++clocks.frame;
}

int64_t UnixMs() {
    if (const std::optional<int64_t>& start = sClocks->unixMsAtStart) return *start + RealMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetUnixMs(int64_t now) {
    // Setting 10000 after 2.5 real seconds stores 7500, so at 3 seconds UnixMs gives 10500.
    sClocks->unixMsAtStart = now - RealMs();
}

}  // namespace vorn::Time
