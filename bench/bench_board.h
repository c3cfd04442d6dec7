#pragma once
#include "battle/board_text.h"

namespace vorn {

/// Forty bricks that outlast any benchmark, with lanes between them.
inline LevelData BenchLevel(int balls) {
    constexpr int kHp = 900'000'000;
    LevelData level =
        LevelFromText({"1 1 . 1 1 1 . 1 1", "1 1 . 1 1 1 . 1 1", ". . . . . . . . .", "1 . 1 1 . 1 1 . 1",
                       "1 . 1 1 . 1 1 . 1", ". . . . . . . . .", "1 1 . 1 1 1 . 1 1", "1 1 . 1 1 1 . 1 1"},
                      balls);
    for (LevelData::Row& row : level.mBlockDatas) {
        for (BlockData& block : row) block.mHp *= kHp;
    }
    return level;
}

}  // namespace vorn
