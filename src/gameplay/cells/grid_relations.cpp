/*
 * Carries a cell's hit or destruction over to other slots. Bombs act on their last blow and lasers
 * on each hit; both look their direction up in a table for the part to show and the effect to
 * play, then post to the slots in reach. Lightning draws its targets at random and keeps them
 * between hits.
 */
#include "gameplay/cells/grid_relations.h"

#include <array>
#include <span>

#include "engine/core/random.h"
#include "framework/config/game_config.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {
namespace {

constexpr char kLaserSound[] = "yxn04";
constexpr char kBombSound[] = "yxn05";

/// What lightning may strike.
constexpr std::array incTypes{BlockType::Normal, BlockType::Triangle};

/// A bomb or laser of one direction. With a direction that is not listed, it shows nothing and reaches nothing.
struct Variant {
    DirType dir;
    Node* CellComp::*part;
    std::string_view effect;
};

constexpr std::array kBombs{
    Variant{DirType::Horizontal, &CellComp::boomH, BrickEffect::Bomb_H},
    Variant{DirType::Vertical, &CellComp::boomV, BrickEffect::Bomb_V},
    Variant{DirType::Cross, &CellComp::boomS, BrickEffect::Bomb_C},
    Variant{DirType::Around, &CellComp::boomA, BrickEffect::Bomb_A},
};
constexpr std::array kLasers{
    Variant{DirType::Horizontal, &CellComp::laserH, BrickEffect::Laser_H},
    Variant{DirType::Vertical, &CellComp::laserV, BrickEffect::Laser_V},
    Variant{DirType::Cross, &CellComp::laserS, BrickEffect::Laser_C},
};

// Null for a direction without an entry, such as a laser with `Around`. Otherwise it points into
// one of the constant tables, so it stays valid.
const Variant* VariantOf(const Cell& cell, std::span<const Variant> variants) {
    const auto found = std::ranges::find(variants, cell.dirType(), &Variant::dir);
    return found == variants.end() ? nullptr : &*found;
}

void ShowPart(const Cell& cell, std::span<const Variant> variants) {
    if (const Variant* variant = VariantOf(cell, variants)) (cell.comp()->*variant->part)->SetActive(true);
}

}  // namespace

// A cross is a row pass and a column pass. Both leave out the cell's own slot, the only one they
// share, so no slot is told twice.
void GridRelBase::NotifyGrids(SceneEvt evt) const {
    const DirType dir = Data().dir;
    if (dir == DirType::Horizontal || dir == DirType::Cross) NotifyArea(evt, KQ::COL, 0, false);
    if (dir == DirType::Vertical || dir == DirType::Cross) NotifyArea(evt, 0, KQ::ROW, false);
    if (dir == DirType::Around) NotifyArea(evt, 1, 1, true);
}

void GridRelBase::NotifyArea(SceneEvt evt, int reachX, int reachY, bool withOwn) const {
    const Board& board = scene().board();
    const Coord centre = mCell.grid()->coord();
    for (int y = centre.y - reachY; y <= centre.y + reachY; ++y) {
        for (int x = centre.x - reachX; x <= centre.x + reachX; ++x) {
            // `GetGrid` takes the row first. The reach may run past the board's edge, where there
            // is no slot to tell.
            Grid* grid = board.GetGrid(y, x);
            if (grid && (withOwn || grid != mCell.grid())) grid->Notify(evt);
        }
    }
}

void GridRelBomb::DisplayImg() {
    ShowPart(mCell, kBombs);
}

void GridRelBomb::OnLastBlow() {
    if (const Variant* bomb = VariantOf(mCell, kBombs)) {
        NotifyGrids(SceneEvt::Bombed);
        mCell.AddEffect(bomb->effect);
    }
    // Outside the `if`, so a bomb without a listed direction is still heard.
    SoundManager::Play(kBombSound);
}

void GridRelLaser::DisplayImg() {
    ShowPart(mCell, kLasers);
}

void GridRelLaser::OnCollide() {
    ++nCollide;
    if (const Variant* laser = VariantOf(mCell, kLasers)) {
        NotifyGrids(SceneEvt::Laser);
        mCell.AddEffect(laser->effect);
    }
    SoundManager::Play(kLaserSound);
}

void GridRelLaser::OnRoundEnd() {
    // Posts `CellDie` without `LastBlow`, so no `OnLastBlow` hook runs for a spent laser. One that
    // was not hit stays for the next round.
    if (nCollide > 0) NotifyGrid(SceneEvt::CellDie);
}

void GridRelLightning::OnCollide() {
    const auto emptied = [](const Grid* grid) { return !grid->cell() || grid->cell()->isDie(); };
    Pick(buffer.empty() ? GameConfig::Instance().lightningCount
                        : static_cast<int>(std::ranges::count_if(buffer, emptied)));
    for (Grid* grid : buffer) grid->Notify(SceneEvt::Lightning);
}

// Adds up to `count` slots that the buffer does not hold yet. Counting those first is what lets
// the loop below end: it draws again whenever it meets a held slot, and would spin for ever if all
// were held. With a count of 3 and five candidates, four of them held, it adds one. Without
// candidates it draws nothing.
void GridRelLightning::Pick(int count) {
    const Board& board = scene().board();
    const int candidates = board.AliveCellCount(incTypes);
    int unheld = 0;
    for (int i = 0; i < candidates; ++i) unheld += Holds(board.GetAliveCellByIdx(i, incTypes)->grid()) ? 0 : 1;

    for (int left = std::min(count, unheld); left > 0;) {
        Grid* grid = board.GetAliveCellByIdx(Random::Game().Below(candidates), incTypes)->grid();
        if (Holds(grid)) continue;
        buffer.push_back(grid);
        --left;
    }
}

bool GridRelLightning::Holds(const Grid* grid) const {
    return std::ranges::find(buffer, grid) != buffer.end();
}

}  // namespace vorn
