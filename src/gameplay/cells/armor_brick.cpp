/*
 * Draws bricks and decides which hits reach them. The brick picks its picture from its hit points,
 * and its number and effects from its direction, then leaves the damage to ArmorBase. Ice and door
 * put a condition in front of the same steps: ice on the layers left, the door on the round's
 * parity. Missiles and the clear-row props pass both, since neither class overrides their
 * handling.
 */
#include "gameplay/cells/armor_brick.h"

#include <array>

#include "data/player/global_data.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"

namespace vorn {
namespace {

using Steps = std::array<std::string_view, 4>;
constexpr Steps kSquares{"B_Square1", "B_Square2", "B_Square3", "B_Square4"};
constexpr Steps kTriangles{"B_Triangle1", "B_Triangle2", "B_Triangle3", "B_Triangle4"};

/// What differs with the corner that a brick fills.
struct Look {
    NumberDrawerScale* CellComp::*number;
    std::string_view drop, beat, beatGlow, blast;
};

// The looks are static because callers are given a reference to one.
const Look& LookOf(DirType dir) {
    using namespace BrickEffect;
    static constexpr Look kWhole{&CellComp::numDrawer, BrickDrop, Beat, Beat_GH, Blast};
    static constexpr Look kBL{&CellComp::numBL, BrickDrop_BL, Beat_BL, Beat_BL_GH, Blast_BL};
    static constexpr Look kTL{&CellComp::numTL, BrickDrop_TL, Beat_TL, Beat_TL_GH, Blast_TL};
    static constexpr Look kTR{&CellComp::numTR, BrickDrop_TR, Beat_TR, Beat_TR_GH, Blast_TR};
    static constexpr Look kBR{&CellComp::numBR, BrickDrop_BR, Beat_BR, Beat_BR_GH, Blast_BR};
    switch (dir) {
        case DirType::LeftDown:
            return kBL;
        case DirType::LeftUp:
            return kTL;
        case DirType::RightUp:
            return kTR;
        case DirType::RightDown:
            return kBR;
        default:
            return kWhole;
    }
}

}  // namespace

std::string_view ArmorBrick::imgName() const {
    // A brick that also has a relation to the slots names no picture here.
    if (Data().relGrid != GridRelType::None) return {};
    return (Data().shape == ShapeType::Triangle ? kTriangles : kSquares)[ColourStep()];
}

// With 10 to 50 on the board a quarter is 10: 20 gives step 0, 30 gives 1, 40 gives 2 and 50 gives
// 3. The division drops the remainder, so from 1 to 4 the quarter is 0 and whatever is above 1
// gives 3. When all are equal, the step is 0.
size_t ArmorBrick::ColourStep() const {
    const Board& board = scene().board();
    const int above = mCell.HP() - board.mMinHp();
    const int quarter = (board.mMaxHp() - board.mMinHp()) / 4;
    if (mCell.HP() > board.mMaxHp() || above <= quarter) return 0;
    if (above <= 2 * quarter) return 1;
    return above <= 3 * quarter ? 2 : 3;
}

NumberDrawerScale& ArmorBrick::numDrawer() const {
    return *(Parts().*LookOf(Data().dir).number);
}

void ArmorBrick::OnEnterScene() {
    mCell.AddEffect(LookOf(Data().dir).drop);
}

void ArmorBrick::OnCollide() {
    const Look& look = LookOf(Data().dir);
    mCell.AddEffect(look.beat);
    mCell.AddEffect(look.beatGlow);
    ArmorBase::OnCollide();
}

void ArmorBrick::OnMissile() {
    // Unlike in the base class, the blast is shown for the killing hit too.
    SubHP(MissileDamage());
    mCell.AddEffect(LookOf(Data().dir).blast);
}

void ArmorBrick::OnLastBlow() {
    ArmorBase::OnLastBlow();
    mCell.AddEffect(DieEffect());
    GlobalData::SetBrickNum(GlobalData::BrickNum() + 1);
}

std::string_view ArmorBrick::DieEffect() const {
    return BrickEffect::Die;
}

void ArmorIce::OnCollide() {
    if (!IsFrozen()) ArmorBrick::OnCollide();
}

void ArmorIce::OnRoundEnd() {
    if (!IsFrozen()) return;
    mCell.SetIce(mCell.Ice() - 1);
    // Both read the ice left, so they come after SetIce; at 0 the brick's own picture and hit
    // points appear.
    DisplayImg();
    DisplayNum();
}

void ArmorDoor::DisplayImg() {
    const bool nailed = Data().trans == TransType::Nail;
    (nailed ? Parts().dingOpen : Parts().doorOpen)->SetActive(isOpen());
    (nailed ? Parts().dingClose : Parts().doorClose)->SetActive(!isOpen());
}

std::string_view ArmorDoor::DieEffect() const {
    return BrickEffect::Die_Door;
}

void ArmorDoor::OnRefresh() {
    DisplayImg();
    DisplayNum();
}

void ArmorDoor::OnCollide() {
    if (isOpen()) ArmorBrick::OnCollide();
}

void ArmorDoor::OnBombed() {
    if (isOpen()) ArmorBrick::OnBombed();
}

void ArmorDoor::OnLaser() {
    if (isOpen()) ArmorBrick::OnLaser();
}

}  // namespace vorn
