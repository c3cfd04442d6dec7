#pragma once
#include <optional>
#include <string>

#include "data/levels/level_data.h"

namespace vorn::levels {

/// The n-th cell destroyed in a round scores n times this, besides its hit points.
inline constexpr int kScorePerPlace = 10;

/// Whether the cell stays where it is when the rows move down.
bool IsNailed(const BlockData& cell);

/// What keeps a level from being fair under the rules of the battle, if anything does.
std::optional<std::string> FindProblem(const LevelData& level);

/// The least that a win scores: every cell destroyed, each in a round of its own.
int LeastWinningScore(const LevelData& level);

}  // namespace vorn::levels
