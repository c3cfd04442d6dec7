/*
 * Plays a level by its rules on the quick board model. The constructor fills the starting rows;
 * after that each `Shoot` plays the shot, scores it, sinks the cells by one row and lets new ones
 * enter at row 1. Columns advance separately, since a nailed cell can hold one up.
 */
#include "levels/bot/model_battle.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "levels/design/level_rules.h"

namespace vorn::levels {
namespace {

bool IsLive(const BlockData& cell) {
    return cell.mHp > 0;
}

}  // namespace

ModelBattle::ModelBattle(LevelData level, uint64_t seed) : mLevel(std::move(level)), mRandom(seed) {
    mBoard.balls = mLevel.mStartBallCount;
    for (int column = 0; column < LevelData::kColumns; ++column) {
        // Lowest row first: with a start row of 3, level rows 0, 1 and 2 land on board rows 3, 2
        // and 1.
        for (int row = mLevel.mStartRow; row >= 1; --row) Enter(column, row);
    }
}

Battle::State ModelBattle::Now() const {
    if (std::ranges::any_of(mBoard.cells[BoardModel::kFloorRow], IsLive)) return State::Lost;
    const bool rowsLeft = mLevel.isValidRow(std::ranges::max(mNextRow));
    return rowsLeft || std::ranges::any_of(std::views::join(mBoard.cells), IsLive) ? State::Aiming : State::Won;
}

void ModelBattle::Shoot(float degrees) {
    const int destroyed = mBoard.Shoot(degrees, mRandom);
    // Each further cell in a shot is worth one place more: three cells give 1 + 2 + 3 = 6.
    mPlaceScore += kScorePerPlace * destroyed * (destroyed + 1) / 2;
    ++mRound;
    for (int column = 0; column < LevelData::kColumns; ++column) {
        Sink(column);
        Enter(column, 1);
    }
}

int ModelBattle::Score() const {
    return mPlaceScore + (Now() == State::Won ? mHitPointsEntered : 0);
}

void ModelBattle::Sink(int column) {
    // From the bottom up, so that a cell moves into room just made below it, and by one row at
    // most.
    for (int row = BoardModel::kFloorRow - 1; row >= 1; --row) {
        BlockData& cell = mBoard.cells[row][column];
        BlockData& below = mBoard.cells[row + 1][column];
        if (below.mBlockType == BlockType::None && !IsNailed(cell)) below = std::exchange(cell, {});
    }
}

void ModelBattle::Enter(int column, int boardRow) {
    BlockData& cell = mBoard.cells[boardRow][column];
    if (cell.mBlockType != BlockType::None || !mLevel.isValidRow(mNextRow[column])) return;
    cell = mLevel.GetRow(mNextRow[column]++)[column];
    // A level file gives a door's state in the even rounds.
    if (mRound % 2 == 1) cell.bOpen = !cell.bOpen;
    mHitPointsEntered += cell.mHp;
}

}  // namespace vorn::levels
