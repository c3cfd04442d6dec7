#pragma once
#include <optional>
#include <string>

#include "data/levels/level_data.h"

namespace vorn::levels {

/// What keeps a level from being fair under the rules of the battle, if anything does.
std::optional<std::string> FindProblem(const LevelData& level);

/// The least that a win scores: every cell destroyed, each in a round of its own.
int LeastWinningScore(const LevelData& level);

}  // namespace vorn::levels
