#pragma once
#include <span>

namespace vorn {

/// Turns the mix down for a moment when so many sounds meet that it would clip. Quieter sound passes untouched.
class Limiter {
public:
    static constexpr float kCeiling = 0.9f;

    /// `samples` are stereo pairs.
    void Apply(std::span<float> samples);

private:
    float mGain = 1;
};

}  // namespace vorn
