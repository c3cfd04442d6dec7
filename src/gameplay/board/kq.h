#pragma once
#include "data/levels/level_data.h"
#include "engine/core/math.h"

/// The measures of the board, in design units.
namespace vorn::KQ {

inline constexpr int COL = LevelData::kColumns;
inline constexpr int ROW = 11;

inline constexpr float W = kDesignSize.x;
inline constexpr float H = kDesignSize.y;

/// A cell is square.
inline constexpr float X = W / COL;
inline constexpr float Y = X;
inline constexpr float HalfX = X / 2;
inline constexpr float HalfY = Y / 2;
inline constexpr Vec2 Size{X, Y};

inline constexpr float AreaW = X * COL;
inline constexpr float AreaH = Y * ROW;
inline constexpr float HalfAreaW = AreaW / 2;
inline constexpr float HalfAreaH = AreaH / 2;
inline constexpr Vec2 Area{AreaW, AreaH};
inline constexpr Vec2 HalfArea{HalfAreaW, HalfAreaH};

/// The colliders of a laser and of a scatter cell.
inline constexpr float radiusIron = 29;
inline constexpr float radiusScatte = 26;

}  // namespace vorn::KQ
