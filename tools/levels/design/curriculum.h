#pragma once

/// What the game asks of a player at each level. Whole numbers only, so that every machine makes the same levels.
namespace vorn::levels {

inline constexpr int kLevelCount = 3000;
inline constexpr int kChapterLength = 15;

/// The hand-made levels at which the later kinds of cell arrive. The others come within the first thirty.
inline constexpr int kCageLevel = 36;
inline constexpr int kIronLevel = 51;
inline constexpr int kDoorLevel = 66;
inline constexpr int kNailedDoorLevel = 81;
inline constexpr int kIceLevel = 96;

constexpr bool EndsChapter(int level) {
    return level % kChapterLength == 0;
}

/// About how many rows the level has, and how many balls it starts with.
int RowsAt(int level);
int BallsAt(int level);

/// The level's hit points, in percent of those at which a casual player wins every other game.
int PressureAt(int level);

}  // namespace vorn::levels
