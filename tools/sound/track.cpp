/*
 * Mixes mono waves into stereo frames, finishes the mix and writes it out. The steps change the
 * track in place and return it, so they can be chained, and their order matters. Reverberate runs
 * the whole mix through a Room, whose delay lines feed back into each other. Trim and Normalise
 * measure the peak first, so both need at least one frame.
 */
#include "track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace vorn::sound {
namespace {

// `seconds` must not be negative, since the result is unsigned.
size_t FrameAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kRate));
}

float Level(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

// A ring buffer that starts out silent. Oldest returns what was pushed `frames` pushes ago, and
// must be read before Push overwrites it.
class Delay {
public:
    explicit Delay(size_t frames) : mSamples(frames) {}

    float Oldest() const { return mSamples[mNext]; }
    void Push(float sample) {
        mSamples[mNext] = sample;
        mNext = (mNext + 1) % mSamples.size();
    }

private:
    Wave mSamples;
    size_t mNext = 0;
};

/// Eight delay lines that feed each other through a Householder matrix, behind three all-pass filters.
class Room {
public:
    explicit Room(double seconds) {
        for (const size_t frames : {1123, 1361, 1597, 1861, 2111, 2393, 2689, 2999}) {
            // Longer lines lose more on each pass, so that all die away at the same rate: for 2.8
            // s, 1123 frames give 0.94 and 2999 give 0.85.
            const double gain = std::pow(0.001, static_cast<double>(frames) / kRate / seconds);
            mLines.push_back({Delay(frames), static_cast<float>(gain)});
        }
    }

    glm::vec2 Echo(float input) {
        const float diffused = Diffuse(input);
        float sum = 0;
        for (Line& line : mLines) {
            // This low-pass makes high notes of the echo die sooner than low ones.
            line.damped += kBrightness * (line.delay.Oldest() * line.gain - line.damped);
            sum += line.damped;
        }
        glm::vec2 echo{};
        for (int i = 0; i < std::ssize(mLines); ++i) {
            const float sign = i % 4 < 2 ? 1 : -1;
            // Each line gets its own output less a quarter of the sum of all eight, which neither
            // adds nor loses energy: a lone 1 becomes 0.75 and seven times -0.25, whose squares
            // sum to 1. The sum must be complete before the first push.
            mLines[i].delay.Push(sign * diffused + mLines[i].damped - sum * 2 / mLines.size());
            echo[i % 2] += mLines[i].damped / 2;
        }
        return echo;
    }

private:
    static constexpr float kBrightness = 0.55f;
    static constexpr float kDiffusion = 0.6f;

    struct Line {
        Delay delay;
        float gain;
        float damped = 0;
    };

    float Diffuse(float sample) {
        for (Delay& delay : mDiffusers) {
            const float stored = sample + kDiffusion * delay.Oldest();
            sample = delay.Oldest() - kDiffusion * stored;
            delay.Push(stored);
        }
        return sample;
    }

    std::vector<Line> mLines;
    std::array<Delay, 3> mDiffusers{Delay(149), Delay(337), Delay(557)};
};

}  // namespace

Track& Track::Add(double start, const Wave& wave, float gain, float pan) {
    // The angle runs from 0 to a quarter turn, so the squares of both gains always sum to gain
    // squared; the centre gives each side 0.71.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const glm::vec2 gains = gain * glm::vec2(std::cos(angle), std::sin(angle));
    const size_t first = FrameAt(start);
    mFrames.resize(std::max(mFrames.size(), first + wave.size()));
    for (size_t i = 0; i < wave.size(); ++i) mFrames[first + i] += wave[i] * gains;
    return *this;
}

Track& Track::Reverberate(float amount, double seconds) {
    Room room(seconds);
    // The added silence gives the echo room to die away after the last voice.
    mFrames.resize(mFrames.size() + FrameAt(seconds));
    for (glm::vec2& frame : mFrames) frame += amount * room.Echo((frame.x + frame.y) / 2);
    return *this;
}

Track& Track::Loop(double seconds) {
    const size_t length = FrameAt(seconds);
    // The remainder wraps a tail longer than the loop round more than once. In a 96 s loop, what
    // sounds at 97 s lands at 1 s.
    for (size_t i = length; i < mFrames.size(); ++i) mFrames[i % length] += mFrames[i];
    mFrames.resize(length);
    return *this;
}

Track& Track::Trim() {
    constexpr float kInaudible = 0.006f;  // 44 dB below the peak
    const float floor = Peak() * kInaudible;
    while (!mFrames.empty() && Level(mFrames.back()) < floor) mFrames.pop_back();
    const size_t fade = mFrames.size() / 5;
    // Counts back from the end, so the very last frame is multiplied by 0.
    for (size_t i = 0; i < fade; ++i) mFrames[mFrames.size() - 1 - i] *= static_cast<float>(i) / fade;
    return *this;
}

Track& Track::Normalise(float peak) {
    // The track must not be silent, for the gain divides by its peak.
    const float gain = peak / Peak();
    for (glm::vec2& frame : mFrames) frame *= gain;
    return *this;
}

void Track::Save(const std::filesystem::path& file) const {
    std::ofstream out;
    // Set before opening, so that a file that cannot be opened throws as a failed write does.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    const auto put = [&](long value, int bytes) {
        // Lowest byte first, as WAV requires; negative samples come out in two's complement.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };

    constexpr int kFrameBytes = 4;
    const long dataBytes = std::ssize(mFrames) * kFrameBytes;
    out << "RIFF";
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);  // the size of the fields up to "data"
    put(1, 2);   // plain samples
    put(2, 2);   // channels
    put(kRate, 4);
    put(kRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // bits in a sample
    out << "data";
    put(dataBytes, 4);
    for (const glm::vec2 frame : mFrames) {
        // Samples must stay within -1 to 1, as only the low 16 bits are written and a louder one
        // would wrap round. A peak of 0.7 becomes 22937.
        put(std::lround(frame.x * INT16_MAX), 2);
        put(std::lround(frame.y * INT16_MAX), 2);
    }
    // Closing here lets a failed last flush throw, which the destructor would hide.
    out.close();
}

float Track::Peak() const {
    return Level(std::ranges::max(mFrames, {}, Level));
}

}  // namespace vorn::sound
