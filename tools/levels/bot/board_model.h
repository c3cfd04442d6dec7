#pragma once
#include <array>

#include "data/levels/level_data.h"
#include "engine/core/random.h"

namespace vorn::levels {

/// What a player sees when aiming, and can imagine a shot on. The imagined shot is some hundred times quicker than a
/// real one and only nearly the same: its balls fly one after another, and never touch two cells at once.
struct BoardModel {
    static constexpr int kRows = 11;
    /// A cell with hit points here at the start of a round loses the level.
    static constexpr int kFloorRow = kRows - 1;

    /// Row 0 is the top. `bOpen` is a door's state now.
    std::array<LevelData::Row, kRows> cells{};
    /// From the board's centre.
    float launchX = 0;
    int balls = 0;

    /// Plays one shot to the end of its round, and gives the number of cells destroyed. 0 degrees is right, 90 up.
    int Shoot(float degrees, Random& random);
};

}  // namespace vorn::levels
