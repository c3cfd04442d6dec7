#pragma once
#include <cstdint>
#include <cstdlib>

namespace vorn {

/// A number from the environment, for a longer or another run of a randomised test.
inline int64_t EnvSetting(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

}  // namespace vorn
