/*
 * Derives each level's demands from curves drawn through a few points, with a wave that repeats
 * every chapter on top for rows and pressure. Balls follow their curve alone.
 */
#include "levels/design/curriculum.h"

#include <array>
#include <span>

namespace vorn::levels {
namespace {

struct Point {
    int level;
    int value;
};

constexpr Point kRows[] = {{1, 10}, {30, 13}, {150, 16}, {600, 18}, {kLevelCount, 21}};
constexpr Point kBalls[] = {{1, 30}, {30, 40}, {150, 50}, {1000, 60}, {kLevelCount, 70}};
constexpr Point kPressure[] = {{1, 45}, {30, 58}, {100, 68}, {300, 77}, {1000, 85}, {kLevelCount, 94}};

/// A chapter is three swells, each higher than the last, with a breather after the first two.
constexpr std::array<int, kChapterLength> kWave{-14, -10, -6, -2, 4, -10, -5, -1, 3, 8, -8, -2, 3, 7, 18};

// Drops points until the level lies in the first segment, then interpolates in whole numbers: for
// rows at level 90, 13 + 3 * 60 / 120 = 14.
int Along(std::span<const Point> curve, int level) {
    while (curve.size() > 2 && level > curve[1].level) curve = curve.subspan(1);
    return curve[0].value +
           (curve[1].value - curve[0].value) * (level - curve[0].level) / (curve[1].level - curve[0].level);
}

int WaveAt(int level) {
    return kWave[(level - 1) % kChapterLength];
}

}  // namespace

int RowsAt(int level) {
    // The wave counts one and a half times, as a percentage: level 15 has 11 * 127 / 100 = 13
    // rows.
    return Along(kRows, level) * (100 + WaveAt(level) * 3 / 2) / 100;
}

int BallsAt(int level) {
    return Along(kBalls, level);
}

int PressureAt(int level) {
    return Along(kPressure, level) + WaveAt(level);
}

}  // namespace vorn::levels
