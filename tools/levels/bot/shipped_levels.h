#pragma once
#include <vector>

#include "data/levels/level_data.h"
#include "data/tables/records.h"

namespace vorn::levels {

/// A level as the built game has it.
struct ShippedLevel {
    LevelData data;
    Record_Level row;

    int StarsOf(int score) const;
};

/// From the game's archives. Throws when one is missing or malformed. No other engine may be running.
std::vector<ShippedLevel> LoadShippedLevels(const std::vector<int>& levels);

}  // namespace vorn::levels
