#pragma once
#include <vector>

#include "engine/core/math.h"
#include "gameplay/board/level_rows.h"
#include "gameplay/game_statistics.h"

namespace vorn {

/// A cell as it stood at the start of a round.
struct CellDataRec {
    ICoord mCoord;
    Coord mGridCoord = Coord::Invalid;
    int mHp = 0;
    int mIce = 0;
    bool mOpen = false;
};

/// All that a take-back restores. Balls that were picked up, and the shield, are not part of it.
struct RoundDataRec {
    std::vector<CellDataRec> mCellList;
    int mRound = 0;
    LevelRows::Progress mProgress;
    Vec2 mOffsetPos{0};
    GameStatistics mStatistics;
};

}  // namespace vorn
