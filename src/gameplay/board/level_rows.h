#pragma once
#include <array>
#include <memory>
#include <vector>

#include "data/levels/level_data.h"
#include "gameplay/board/coord.h"
#include "gameplay/board/kq.h"

namespace vorn {

class Cell;
class GameScene;

/// The cells of the level in play, and how they are fed onto the board. Level rows count from the bottom; each is
/// read when it is first needed, and its cells are kept, dead or alive, so that a take-back can restore them.
class LevelRows {
public:
    /// How far the level has been fed in.
    struct Progress {
        /// For each column, the level row that enters next. A blocked column falls behind.
        std::array<int, KQ::COL> mColY{};
        int rowsRead = 0;
    };

    explicit LevelRows(GameScene& scene);
    ~LevelRows();

    /// Forgets the last level's cells, which must have left the board.
    void Reset(LevelData level);
    const LevelData& level() const { return mLevel; }

    /// Makes sure that the row has been read. False for a row that the level does not have.
    bool InitCellRow(int cellY);
    bool HasUnreadRow() const;
    /// Null for an empty block; also, with an error, outside the rows read.
    Cell* GetCell(int iY, int iX) const;
    Cell* GetCell(const ICoord& coord) const;

    /// Fills the board with the level's first rows.
    void RowEnterScene();
    /// Moves the cells one row down where there is room, and lets the next ones in at the top.
    void SceneRowGoDown();

    Progress progress() const { return {mColY, static_cast<int>(mCells.size())}; }
    /// Puts back, whole, the cells that have entered since. They must have left the board.
    void Rewind(const Progress& earlier);

private:
    using Row = std::array<std::unique_ptr<Cell>, KQ::COL>;

    Row ReadRow(int cellY) const;
    void ClearCells(size_t firstRow);
    void CellRowEnterScene(int cellY, int toY);
    void CellRowGoDown(int fromY, int toY) const;
    void NextRowEnterScene();
    bool Enter(int cellY, int x, int toY);

    GameScene& mScene;
    LevelData mLevel;
    std::vector<Row> mCells;
    std::array<int, KQ::COL> mColY{};
};

}  // namespace vorn
