/*
 * Feeds a level onto the board column by column. Rows are read into mCells in order from level row
 * 0, so an index there is also the level row, and mColY holds for each column the row that enters
 * next. After Reset, RowEnterScene fills the board and SceneRowGoDown feeds it further; both go
 * through Enter, which moves mColY on. Rewind puts both back to a saved Progress.
 */
#include "gameplay/board/level_rows.h"

#include <limits>

#include "engine/core/log.h"
#include "gameplay/cells/cell.h"
#include "gameplay/game_scene.h"

namespace vorn {
namespace {

/// The row above it stays empty, so that balls can get over the cells.
constexpr int kEntryRow = 1;
// Lower than any level row: InitCellRow refuses it, so a column stays shut until Enter has set it,
// and the maximum taken in Enter drops it.
constexpr int kNoRow = std::numeric_limits<int>::min();

}  // namespace

LevelRows::LevelRows(GameScene& scene) : mScene(scene) {}

LevelRows::~LevelRows() = default;

void LevelRows::Reset(LevelData level) {
    ClearCells(0);
    mColY.fill(kNoRow);
    mLevel = std::move(level);
}

void LevelRows::ClearCells(size_t firstRow) {
    for (; mCells.size() > firstRow; mCells.pop_back()) {
        for (const auto& cell : mCells.back()) {
            if (cell) cell->Destroy();
        }
    }
}

// Reads the rows beneath as well: asking first for row 7 reads 0 to 7.
bool LevelRows::InitCellRow(int cellY) {
    if (!mLevel.isValidRow(cellY)) return false;
    while (std::ssize(mCells) <= cellY) mCells.push_back(ReadRow(static_cast<int>(mCells.size())));
    return true;
}

LevelRows::Row LevelRows::ReadRow(int cellY) const {
    Row row;
    for (int x = 0; x < KQ::COL; ++x) {
        const BlockData& block = mLevel.GetRow(cellY)[x];
        if (block.mBlockType == BlockType::None) continue;
        const Coord coord{x, cellY};
        row[x] = std::make_unique<Cell>(mScene, block, coord);
        if (row[x]->Load()) continue;
        row[x].reset();
        Log::Error("Create cell failed. {0}", coord.ToString());
    }
    return row;
}

bool LevelRows::HasUnreadRow() const {
    return mLevel.isValidRow(static_cast<int>(mCells.size()));
}

Cell* LevelRows::GetCell(int iY, int iX) const {
    if (iY >= 0 && iY < std::ssize(mCells) && iX >= 0 && iX < KQ::COL) return mCells[iY][iX].get();
    Log::Error("{0}={1} {2}={3}", mCells.size(), iY, iX, iX);
    return nullptr;
}

Cell* LevelRows::GetCell(const ICoord& coord) const {
    const auto* inLevel = std::get_if<Coord>(&coord);
    return inLevel ? GetCell(inLevel->y, inLevel->x) : nullptr;
}

void LevelRows::RowEnterScene() {
    // With a mStartRow of 8, level row 7 goes to board row 1 and level row 0 to board row 7; the
    // loop then ends for want of a row.
    for (int toY = kEntryRow; toY < KQ::ROW && InitCellRow(mLevel.mStartRow - toY); ++toY) {
        CellRowEnterScene(mLevel.mStartRow - toY, toY);
    }
}

void LevelRows::CellRowEnterScene(int cellY, int toY) {
    for (int x = 0; x < KQ::COL; ++x) {
        // After a take-back to the first round the fill can run again, over cells that are still standing.
        const Cell* cell = GetCell(cellY, x);
        if (!(cell && cell->grid()) && !mScene.board().GetGrid(toY, x)->cell()) Enter(cellY, x, toY);
    }
}

void LevelRows::SceneRowGoDown() {
    // Bottom up, row 9 into 10 before 8 into 9, so that a cell moves at most one row and can
    // follow the one below it.
    for (int fromY = KQ::ROW - 2; fromY >= kEntryRow; --fromY) CellRowGoDown(fromY, fromY + 1);
    NextRowEnterScene();
}

void LevelRows::CellRowGoDown(int fromY, int toY) const {
    const Board& board = mScene.board();
    for (int x = 0; x < KQ::COL; ++x) {
        Cell* cell = board.GetGrid(fromY, x)->cell();
        Grid& below = *board.GetGrid(toY, x);
        if (cell && !below.cell()) cell->MoveDown(below);
    }
}

void LevelRows::NextRowEnterScene() {
    for (int x = 0; x < KQ::COL; ++x) {
        Grid& entry = *mScene.board().GetGrid(kEntryRow, x);
        // A blocked column does not reach Enter, so its mColY waits.
        if (InitCellRow(mColY[x]) && !entry.cell() && Enter(mColY[x], x, kEntryRow)) entry.Notify(SceneEvt::EnterScene);
    }
}

/// Moves the column on, and answers whether its block was a cell.
bool LevelRows::Enter(int cellY, int x, int toY) {
    // Empty blocks count too, so gaps in the level take their turn. The first fill goes from
    // higher level rows to lower, and the maximum keeps 8 when row 6 follows row 7.
    mColY[x] = std::max(mColY[x], cellY + 1);
    Cell* cell = GetCell(cellY, x);
    if (!cell || !cell->isLoaded()) return false;
    cell->Show(true);
    cell->EnterScene(*mScene.board().GetGrid(toY, x));
    return true;
}

void LevelRows::Rewind(const Progress& earlier) {
    ClearCells(earlier.rowsRead);
    mColY = earlier.mColY;
    for (int x = 0; x < KQ::COL; ++x) {
        // If the column stood at 5 with 8 rows read, rows 5 to 7 are reloaded; the lower ones had
        // had their turn and are left alone.
        for (int y = std::max(mColY[x], 0); y < std::ssize(mCells); ++y) {
            if (Cell* cell = GetCell(y, x)) cell->Reload(CellData::From(cell->blockData()));
        }
    }
}

}  // namespace vorn
