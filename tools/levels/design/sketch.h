#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/level_data.h"

namespace vorn::levels {

inline constexpr int kColumns = LevelData::kColumns;
inline constexpr int kMostHitPoints = 999;
/// Ice is gone by the time it has sunk to this row of the board.
inline constexpr int kThawRow = 6;

/// Rows of glyphs, top row first. assets/levels/README.md has the legend.
using Sketch = std::vector<std::string>;

namespace glyph {
inline constexpr char kEmpty = '.';
inline constexpr char kPickUpSocket = '?';
inline constexpr char kBrickSocket = '@';
inline constexpr char kIron = '#';
inline constexpr char kIce = 'I';
inline constexpr char kOpenDoor = 'O';
inline constexpr char kClosedDoor = 'D';
inline constexpr char kNailedDoor = 'N';
inline constexpr std::string_view kAddBalls = "+%&";

constexpr bool IsBrick(char glyph) {
    return glyph >= '1' && glyph <= '4';
}
/// Whether it stands for a cell or an empty slot; a socket does not.
bool IsCell(char glyph);
bool HasHitPoints(char glyph);
}  // namespace glyph

Sketch Mirrored(Sketch sketch);
Sketch UpsideDown(Sketch sketch);

/// A level in all but its hit points.
struct Draft {
    int level = 0;
    std::string name;
    int balls = 1;
    int startRows = 1;
    Sketch sketch;
    /// For each row of the sketch, its hit points in percent of the level's.
    std::vector<int> strength;
    /// The hit points of the weakest brick, if the level is hand-made; 0 leaves them to the tuning.
    int hitPoints = 0;

    /// The board row on which a row of the sketch first appears.
    int EntryRow(int row) const;
    /// The level in which a brick "1" has `unit` hit points.
    LevelData Build(int unit) const;
    /// The largest unit that keeps every cell within `kMostHitPoints`.
    int LargestUnit() const;
};

}  // namespace vorn::levels
