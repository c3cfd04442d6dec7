/*
 * Judges whether a built level can be played fairly and works out the least score that wins it.
 * FindProblem first checks the level as a whole, then sends each cell through PlaceProblem, which
 * looks at its surroundings and ends with CellProblem for the cell alone. The first complaint ends
 * the search. Rows are counted from the bottom here, while the message counts them from the top.
 */
#include "levels/design/level_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "levels/design/sketch.h"

namespace vorn::levels {
namespace {

using enum BlockType;
using Dir = DirctionType;

// The message in FindProblem spells this number out, so the two must change together.
constexpr int kMostStartRows = 7;

template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values) {
    return std::ranges::count(values, value) > 0;
}

// Returns a string literal, or null for a sound cell; `entryRow` is the board row on which the
// cell first appears.
const char* CellProblem(const BlockData& cell, int entryRow) {
    const BlockType kind = cell.mBlockType;
    if (IsAnyOf(kind, {ContainIce, Pirsm, Lightning, Fission, Gold})) return "this kind does not do what it shows";
    if (IsAnyOf(kind, {None, Iron, AddBall, Laser, Scatter})) {
        if (cell.mHp != 0) return "this kind must have no hit points";
    } else if (cell.mHp < 1 || cell.mHp > kMostHitPoints) {
        return "hit points must be from 1 to 999";
    }
    const bool line = IsAnyOf(cell.mDirType, {Dir::Horizontal, Dir::Vertical, Dir::Cross});
    if (kind == Triangle && !IsAnyOf(cell.mDirType, {Dir::LD, Dir::LU, Dir::RU, Dir::RD})) return "no corner is given";
    if (kind == Laser && !line) return "the laser has no direction";
    if (kind == Bomb && !line && cell.mDirType != Dir::Around) return "the bomb has no direction";
    if (kind == AddBall && (cell.mBallValue < 1 || cell.mBallValue > 3)) return "it must add 1 to 3 balls";
    // Three layers of ice that enter on row 3 make 6 and pass; on row 4 they make 7 and are
    // refused. Ice entering on row 6 or lower down the board fails even with the single layer that
    // Draft::Build gives at least.
    if (kind == CoverIce && entryRow + cell.mIceValue > kThawRow) return "the ice thaws too late";
    return nullptr;
}

/// Rows count from the bottom of the level here.
bool IsNailedAt(const LevelData& level, int row, int column) {
    // The range checks must come first, as they keep the lookup inside the level. A place outside
    // it counts as not nailed.
    return level.isValidRow(row) && column >= 0 && column < kColumns && IsNailed(level.GetRow(row)[column]);
}

/// Balls linger in a slot that is shut on three sides for good, and behind a row of nailed cells with a narrow gap.
bool IsPocket(const LevelData& level, int row, int column) {
    // This comes before the test of the cell itself, so a row that is more than half nailed is
    // refused whichever of its cells is asked about.
    if (std::ranges::count_if(level.GetRow(row), IsNailed) > kColumns / 2) return true;
    if (IsNailedAt(level, row, column)) return false;
    // The side walls shut a slot like a nailed cell does, but the top and bottom of the level do
    // not. In the first column, nailed cells above and below are therefore enough to make a
    // pocket.
    const bool shut[] = {column == 0 || IsNailedAt(level, row, column - 1),
                         column == kColumns - 1 || IsNailedAt(level, row, column + 1),
                         IsNailedAt(level, row - 1, column), IsNailedAt(level, row + 1, column)};
    return std::ranges::count(shut, true) >= 3;
}

const char* PlaceProblem(const LevelData& level, int row, int column) {
    const BlockData& cell = level.GetRow(row)[column];
    if (IsNailed(cell) && row >= level.mStartRow) return "a nailed cell must stand in the starting rows";
    // Only the starting rows need a look, since iron above them is refused by the check before.
    // Cells without hit points, such as iron itself, may stand over iron.
    for (int below = 0; below < std::min(row, level.mStartRow) && cell.mHp > 0; ++below) {
        if (level.GetRow(below)[column].mBlockType == Iron) return "it would come to rest on iron";
    }
    if (row < level.mStartRow && IsPocket(level, row, column)) return "nailed cells form a pocket";
    // With 5 starting rows, the bottom row enters on board row 5 and the fifth on row 1; later
    // rows also enter on row 1. Draft::EntryRow counts alike, from the top of the sketch.
    return CellProblem(cell, std::max(level.mStartRow - row, 1));
}

}  // namespace

bool IsNailed(const BlockData& cell) {
    return IsAnyOf(cell.mBlockType, {Iron, Door_Nail});
}

std::optional<std::string> FindProblem(const LevelData& level) {
    if (level.mStartRow < 1 || level.mStartRow > std::min(kMostStartRows, level.GridY())) {
        return "it must start with 1 to 7 of its rows";
    }
    if (level.mStartBallCount < 1) return "it has no ball";
    if (LeastWinningScore(level) == 0) return "it has nothing to destroy";
    for (int row = 0; row < level.GridY(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (const char* problem = PlaceProblem(level, row, column)) {
                // In a level of 12 rows, the bottom one has index 0 and is reported as row 12, as
                // a reader of the sketch counts.
                return fmt::format("row {}, column {}: {}", level.GridY() - row, column + 1, problem);
            }
        }
    }
    return std::nullopt;
}

int LeastWinningScore(const LevelData& level) {
    int score = 0;
    for (const BlockData& cell : std::views::join(level.mBlockDatas)) {
        // Each cell is taken as the first of its round, so cells of 5, 2 and 1 hit points make 15
        // + 12 + 11 = 38. A result of 0 means that nothing can be destroyed.
        if (cell.mHp > 0) score += cell.mHp + kScorePerPlace;
    }
    return score;
}

}  // namespace vorn::levels
