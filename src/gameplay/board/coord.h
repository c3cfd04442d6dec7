#pragma once
#include <string>
#include <variant>

namespace vorn {

/// A column and a row: of the board, counted from the top, or of a level, counted from the bottom.
struct Coord {
    static const Coord Invalid;

    int x = 0;
    int y = 0;

    bool operator==(const Coord&) const = default;
    std::string ToString() const { return "(" + std::to_string(x) + "x" + std::to_string(y) + ")"; }
};

inline constexpr Coord Coord::Invalid{-1, -1};

/// Names a cell that was made during play: the round, and its place among the cells made in that round.
struct CoordRound {
    int mRoundIdx = 0;
    int mIdx = 0;

    bool operator==(const CoordRound&) const = default;
};

/// Where a cell comes from.
using ICoord = std::variant<Coord, CoordRound>;

}  // namespace vorn
