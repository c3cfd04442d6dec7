/*
 * Names the effect templates in one place, so that callers such as `Cell::AddEffect` pass a
 * constant and not a bare path. Variants of one effect differ by suffix: a direction for lasers
 * and bombs, a corner for triangles. `kAll` gathers the constants for code that has to go through
 * all of them.
 */
#pragma once
#include <array>
#include <string_view>

/// The templates of the battle's effects. BL, TL, TR and BR are for a triangle with its right angle in that corner.
namespace vorn::BrickEffect {

// The paths are used as they stand, so their uneven capitals and spellings must stay as the
// templates have them.
inline constexpr std::string_view Die = "UIEffect/Eff_Suikuai";
// A laser plays its effect at every hit, so one cell may start it many times in a round.
inline constexpr std::string_view Laser_H = "UIEffect/Eff_X_H";
// The path's "S" marks the vertical one here, while `laserS` and `boomS` in `CellComp` are the
// crosses.
inline constexpr std::string_view Laser_V = "UIEffect/Eff_X_S";
inline constexpr std::string_view Laser_C = "UIEffect/Eff_X_shiziguang";
// Unlike a laser's, a bomb's effect starts on the last blow.
inline constexpr std::string_view Bomb_H = "UIEffect/Eff_H";
inline constexpr std::string_view Bomb_V = "UIEffect/Eff_S";
inline constexpr std::string_view Bomb_C = "UIEffect/Eff_shizixiao";
inline constexpr std::string_view Bomb_A = "UIEffect/Eff_zhadan";
inline constexpr std::string_view Sub_One = "UIEffect/Eff_Xiaoyihang";
inline constexpr std::string_view Sub_Three = "UIEffect/Eff_xiaosanhang";
// `Scatte` and `Pirse` name the same template, so a change to it shows in both.
inline constexpr std::string_view Scatte = "UIEffect/Eff_chufa";
inline constexpr std::string_view Pirse = "UIEffect/Eff_chufa";
inline constexpr std::string_view AddBall = "UIEffect/Eff_jiaqiu";
inline constexpr std::string_view AddBall_Collide = "UIEffect/Eff_jiaqiu_chufa";
inline constexpr std::string_view ConBall_Collide = "UIEffect/Eff_jiaqiu_pengzhuang";
inline constexpr std::string_view Back = "UIEffect/Eff_Huitui";
inline constexpr std::string_view Beat = "UIEffect/eFF_JIDA_ZC";
// The corners run clockwise from the bottom left, in the order that the triangle's collider uses.
inline constexpr std::string_view Beat_BL = "UIEffect/eFF_JIDA_BL";
inline constexpr std::string_view Beat_TL = "UIEffect/eFF_JIDA_TL";
inline constexpr std::string_view Beat_TR = "UIEffect/eFF_JIDA_TR";
inline constexpr std::string_view Beat_BR = "UIEffect/eFF_JIDA_BR";
inline constexpr std::string_view Beat_GH = "UIEffect/eFF_JIDA_ZC_GH";
inline constexpr std::string_view Beat_BL_GH = "UIEffect/eFF_JIDA_BL_GH";
inline constexpr std::string_view Beat_TL_GH = "UIEffect/eFF_JIDA_TL_GH";
inline constexpr std::string_view Beat_TR_GH = "UIEffect/eFF_JIDA_TR_GH";
inline constexpr std::string_view Beat_BR_GH = "UIEffect/eFF_JIDA_BR_GH";
inline constexpr std::string_view AddBullet = "UIEffect/Eff_jiaqiu_daoju";
inline constexpr std::string_view Blast_Gl = "UIEffect/Eff_Dandan";
inline constexpr std::string_view Blast = "UIEffect/Eff_Daodaobaozha";
inline constexpr std::string_view Blast_BL = "UIEffect/Eff_Blast_BL";
inline constexpr std::string_view Blast_TL = "UIEffect/Eff_Blast_TL";
inline constexpr std::string_view Blast_TR = "UIEffect/Eff_Blast_TR";
inline constexpr std::string_view Blast_BR = "UIEffect/Eff_Blast_BR";
inline constexpr std::string_view Special = "UIEffect/Eff_hudun_baodian";
inline constexpr std::string_view AddScore = "UIEffect/Eff_AddScore";
inline constexpr std::string_view Die_Door = "UIEffect/Eff_Suikuai_dao";
// Played when the bottom shield is hidden, not when it appears.
inline constexpr std::string_view Shield = "UIEffect/Eff_Baohuzhao_xiaoshi";
inline constexpr std::string_view BrickDrop = "UIEffect/Eff_zhuankuai_drop";
inline constexpr std::string_view BrickDrop_BL = "UIEffect/Eff_Brick_drop_BL";
inline constexpr std::string_view BrickDrop_TL = "UIEffect/Eff_Brick_drop_TL";
inline constexpr std::string_view BrickDrop_TR = "UIEffect/Eff_Brick_drop_TR";
inline constexpr std::string_view BrickDrop_BR = "UIEffect/Eff_Brick_drop_BR";

// Kept by hand: a new constant is missing here until it is added. The list has 42 entries but 41
// different paths, because `Scatte` and `Pirse` share one, so code that loads or keys by path must
// expect that repeat.
inline constexpr std::array kAll{
    Die,          Laser_H,     Laser_V,   Laser_C,  Bomb_H,  Bomb_V,          Bomb_C,          Bomb_A,
    Sub_One,      Sub_Three,   Scatte,    Pirse,    AddBall, AddBall_Collide, ConBall_Collide, Back,
    Beat,         Beat_BL,     Beat_TL,   Beat_TR,  Beat_BR, Beat_GH,         Beat_BL_GH,      Beat_TL_GH,
    Beat_TR_GH,   Beat_BR_GH,  AddBullet, Blast_Gl, Blast,   Blast_BL,        Blast_TL,        Blast_TR,
    Blast_BR,     Special,     AddScore,  Die_Door, Shield,  BrickDrop,       BrickDrop_BL,    BrickDrop_TL,
    BrickDrop_TR, BrickDrop_BR};

}  // namespace vorn::BrickEffect
