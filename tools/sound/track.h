#pragma once
#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

namespace vorn::sound {

constexpr int kRate = 44100;

/// One voice's samples.
using Wave = std::vector<float>;

/// A stereo recording that voices are added to. It grows as needed. Times are in seconds.
class Track {
public:
    /// `pan` runs from -1, left, to 1, right.
    Track& Add(double start, const Wave& wave, float gain = 1, float pan = 0);

    /// Adds a room's echo, which dies away by 60 dB in `seconds`.
    Track& Reverberate(float amount, double seconds);

    /// Folds whatever rings on after `seconds` over the beginning, so that the end leads into it.
    Track& Loop(double seconds);

    /// Drops the end that nobody would hear, and fades what is left to nothing.
    Track& Trim();

    Track& Normalise(float peak);

    /// As a 16-bit WAV file.
    void Save(const std::filesystem::path& file) const;

private:
    float Peak() const;

    std::vector<glm::vec2> mFrames;
};

}  // namespace vorn::sound
