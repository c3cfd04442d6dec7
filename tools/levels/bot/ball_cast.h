#pragma once
#include <bitset>

#include "engine/core/math.h"
#include "levels/bot/board_model.h"

/// The geometry of `BoardModel`, in design units from the bottom left of the board.
namespace vorn::levels {

inline constexpr float kCellSize = 120;
inline constexpr float kBallRadius = 18;
inline constexpr Vec2 kBoardSize{kCellSize * LevelData::kColumns, kCellSize* BoardModel::kRows};

struct Slot {
    int row = -1;
    int column = -1;

    bool IsOnBoard() const { return row >= 0; }
    size_t Index() const { return row * LevelData::kColumns + column; }
    Vec2 Centre() const { return {(column + 0.5f) * kCellSize, kBoardSize.y - (row + 0.5f) * kCellSize}; }
};

using SlotSet = std::bitset<BoardModel::kRows * LevelData::kColumns>;

struct Contact {
    float distance = 0;
    Vec2 normal{0};
    /// Off the board for a border.
    Slot slot;
};

/// The first thing that a ball meets.
Contact CastBall(const BoardModel& board, Vec2 from, Vec2 direction, const SlotSet& ignored);

}  // namespace vorn::levels
