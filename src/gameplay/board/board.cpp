/*
 * Builds the board's slots and border slots, answers questions about the cells in them, and
 * removes cells. CreateChessboard must succeed first, as the other methods rely on the slots and
 * colliders it fills in. Grids refer to their cells, and a cell that dies stays in its grid until
 * ClearDieCell removes it. The shield is apart from this: the board owns it and attaches it to a
 * border slot, so loops over mGrids do not meet it.
 */
#include "gameplay/board/board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/cells/cell_bound.h"
#include "gameplay/game_scene.h"

namespace vorn {
namespace {

/// In the order of `BoundType`.
constexpr std::array kBorderPaths{"Border/U", "Border/D", "Border/D_R", "Border/L", "Border/R"};

/// The lowest hit points of a board are taken to be no more than this.
constexpr int kMinHpCeiling = 1000;

bool IsAliveAmong(const Cell* cell, std::span<const BlockType> kinds) {
    return cell && !cell->isDie() && std::ranges::find(kinds, cell->blockData().mBlockType) != kinds.end();
}

void RemoveCell(Grid& grid) {
    // The reference is taken first because the grid gives up its cell on the next line.
    Cell& cell = *grid.cell();
    grid.DetachCell();
    cell.Destroy();
}

}  // namespace

Board::Board(GameScene& scene) : mScene(scene) {}

Board::~Board() = default;

bool Board::CreateChessboard() {
    mBounds = mScene.area().chessboard->World().Bounds({-KQ::HalfArea, KQ::HalfArea});
    return CreateSlots() && CreateBorders();
}

bool Board::CreateSlots() {
    for (int y = 0; y < KQ::ROW; ++y) {
        for (int x = 0; x < KQ::COL; ++x) {
            // Rows count down from the top while positions count upwards, so y is mirrored: the
            // centre of slot (0, 0) is half a slot from the left edge and ROW - 0.5 slots from the
            // bottom.
            const Vec2 pos = KQ::Size * (Vec2(x, KQ::ROW - 1 - y) + 0.5f) - KQ::HalfArea;
            if (!mGrids.emplace_back(std::make_unique<Grid>(mScene, Coord{x, y}, pos))->Load()) return false;
        }
    }
    return true;
}

bool Board::CreateBorders() {
    for (size_t i = 0; i < kBoundCount; ++i) {
        const Node* border = mScene.area().chessboard->Find(kBorderPaths[i]);
        mBorderColliders[i] = border ? border->Get<Collider>() : nullptr;
        if (!mBorderColliders[i]) {
            Log::Error("The play area has no collider {0}.", kBorderPaths[i]);
            return false;
        }
        // An x of -1 sets border slots apart from those on the board; y is the index of the
        // BoundType.
        mBoundGrids[i] = std::make_unique<Grid>(mScene, Coord{-1, static_cast<int>(i)}, border->Position());
        if (!mBoundGrids[i]->Load()) return false;
        mBoundGrids[i]->SetVisable(false);
    }
    return true;
}

Grid* Board::GetGrid(int y, int x) const {
    const bool onBoard = y >= 0 && y < KQ::ROW && x >= 0 && x < KQ::COL;
    // Relies on CreateSlots filling the list row by row.
    return onBoard ? mGrids[y * KQ::COL + x].get() : nullptr;
}

Collider* Board::GetBoundCollider(BoundType type) const {
    const auto index = static_cast<size_t>(type);
    return index < kBoundCount ? mBorderColliders[index] : nullptr;
}

void Board::NotifyGrids(SceneEvt evt) const {
    for (const auto& grid : mGrids) grid->Notify(evt);
}

void Board::ShowGrid(bool show) const {
    for (const auto& grid : mGrids) grid->SetVisable(show);
}

void Board::EnableGridCollider(bool enable) const {
    for (const auto& grid : mGrids) grid->collider()->SetEnabled(enable);
}

Cell* Board::FindCell(const Collider* collider) {
    // The cast is unchecked, so only colliders whose user data is a Cell or null may be passed. A
    // cell that has left its grid counts as not found.
    auto* cell = collider ? static_cast<Cell*>(collider->UserData()) : nullptr;
    return cell && cell->grid() ? cell : nullptr;
}

bool Board::isEmpty() const {
    return std::ranges::none_of(mGrids, &Grid::cell);
}

bool Board::RowHasHpCell(int y) const {
    // The row is not checked and must be from 0 to ROW - 1. Row 2 covers the slots from 2 * COL to
    // 3 * COL - 1.
    return std::ranges::any_of(std::span(mGrids).subspan(y * KQ::COL, KQ::COL), &Grid::HasHpCell);
}

bool Board::IsScreenCellClear() const {
    return std::ranges::none_of(mGrids, &Grid::HasHpCell);
}

int Board::AliveCellCount(std::span<const BlockType> includes) const {
    return static_cast<int>(
        std::ranges::count_if(mGrids, [&](const auto& grid) { return IsAliveAmong(grid->cell(), includes); }));
}

Cell* Board::GetAliveCellByIdx(int idx, std::span<const BlockType> includes) const {
    for (const auto& grid : mGrids) {
        // The index counts down only on a match, so 2 gives the third matching cell in row order.
        // With too few matches the result is null.
        if (IsAliveAmong(grid->cell(), includes) && idx-- == 0) return grid->cell();
    }
    return nullptr;
}

void Board::CheckImgRefresh() {
    mHighestHp = 0;
    // Without any cell that has hit points the range stays at 0 and 1000. With cells of 1200 and
    // 1500 it is 1000 to 1500.
    mLowestHp = kMinHpCeiling;
    for (const auto& grid : mGrids) {
        if (!grid->HasHpCell()) continue;
        mHighestHp = std::max(mHighestHp, grid->cell()->HP());
        mLowestHp = std::min(mLowestHp, grid->cell()->HP());
    }
    // Comes last, so that the range is complete when the grids are told to refresh.
    NotifyGrids(SceneEvt::RefreshImg);
}

void Board::ClearDieCell() {
    for (const auto& grid : mGrids) {
        if (grid->cell() && grid->cell()->isDie()) RemoveCell(*grid);
    }
    // Without force, this takes the shield away only if its hit points are used up.
    ClearRebound(false);
}

void Board::HideAllCells() {
    for (const auto& grid : mGrids) {
        // Living cells go as well, while the shield stays.
        if (grid->cell()) RemoveCell(*grid);
    }
}

Cell* Board::cellSpecial() const {
    return mShield.get();
}

void Board::RaiseShield(int hp) {
    mShield = std::make_unique<CellBound>(
        mScene, CellData{.shape = ShapeType::Prefab, .armor = ArmorType::Rebound, .hp = hp}, BoundType::BottomR);
    mShield->Load();
    mShield->Show(true);
    // ClearRebound later finds the slot through the shield's grid, which this attachment provides.
    mBoundGrids[static_cast<size_t>(BoundType::BottomR)]->AttachCell(*mShield);
}

void Board::ClearRebound(bool force) {
    if (!mShield || (!force && mShield->HP() > 0)) return;
    // The slot must let go of the shield before the reset frees it, or it would keep a dangling
    // pointer.
    RemoveCell(*mShield->grid());
    mShield.reset();
    // The ordinary bottom border takes over again from the shield's collider.
    bottomBorder()->GetNode().SetActive(true);
    GetBoundCollider(BoundType::BottomR)->GetNode().SetActive(false);
}

}  // namespace vorn
