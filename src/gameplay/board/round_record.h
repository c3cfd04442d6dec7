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

/// All that a take-back restores. The shield is not part of it. The balls that rings had added by then are, for the
/// rings come back with the board and would otherwise pay twice.
struct RoundDataRec {
    std::vector<CellDataRec> mCellList;
    int mRound = 0;
    int mAddBulletNum = 0;
    LevelRows::Progress mProgress;
    Vec2 mOffsetPos{0};
    GameStatistics mStatistics;
};

}  // namespace vorn
