#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/levels/level_data.h"

namespace vorn {

/// The battle as an onlooker sees it, for the driver, the bot and tests.
struct BattleStatus {
    struct LivingCell {
        /// From the top left of the board.
        int row = 0;
        int col = 0;
        BlockType kind = BlockType::None;
        int hp = 0;
        int ice = 0;

        bool operator==(const LivingCell&) const = default;
    };

    /// Nothing outside a battle.
    static std::optional<BattleStatus> Current();

    /// The name of the state's class, such as "AimState".
    std::string state;
    int round = 0;
    int score = 0;
    int balls = 0;
    int flying = 0;
    /// From the board's centre.
    float launchX = 0;
    /// Row by row from the top left.
    std::vector<LivingCell> cells;
};

}  // namespace vorn
