#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace vorn {

void Limiter::Apply(std::span<float> samples) {
    constexpr float kRecoveryPerFrame = 1.0f / 22050;  // from half strength to full in a quarter of a second
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float level = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        mGain = std::min(mGain + kRecoveryPerFrame, kCeiling / level);
        samples[i] *= mGain;
        samples[i + 1] *= mGain;
    }
}

}  // namespace vorn
