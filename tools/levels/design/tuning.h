#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "levels/design/sketch.h"

namespace vorn::levels {

/// What the bot's play has settled for one level.
struct Tuning {
    int unit = 1;  ///< the hit points of a brick "1"
    int twoStars = 0;
    int threeStars = 0;

    bool operator==(const Tuning&) const = default;
};

/// assets/levels/tuning.txt.
struct TuningTable {
    /// Of the drafts that were tuned; see `FingerprintOf`.
    std::string fingerprint;
    /// Level n at index n - 1.
    std::vector<Tuning> levels;

    static std::filesystem::path FileIn(const std::filesystem::path& recipes) { return recipes / "tuning.txt"; }
    /// Throws an error that names the file.
    static TuningTable Load(const std::filesystem::path& recipes);
    void Save(const std::filesystem::path& recipes) const;
};

/// Changes with any change to a level, which makes the tuning stale.
std::string FingerprintOf(const std::vector<Draft>& drafts);

}  // namespace vorn::levels
