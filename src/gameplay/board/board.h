#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "data/levels/level_data.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/kq.h"

namespace vorn {

class CellBound;

/// The slots, the borders around them and the bottom shield, with the questions that are asked of the cells
/// standing there. "Slot order" is row by row from the top left.
class Board {
public:
    explicit Board(GameScene& scene);
    ~Board();

    /// False, with an error logged, when the slots' template or a border is missing.
    bool CreateChessboard();

    /// Null off the board.
    Grid* GetGrid(int y, int x) const;
    Collider* GetBoundCollider(BoundType type) const;
    Collider* bottomBorder() const { return GetBoundCollider(BoundType::Bottom); }
    /// The play area, in the scene's frame.
    const Rect& bound() const { return mBounds; }

    /// In slot order.
    template <class F>
    void ForeachGrid(F&& action) const {
        for (const auto& grid : mGrids) action(*grid);
    }
    void NotifyGrids(SceneEvt evt) const;
    void ShowGrid(bool show) const;
    void EnableGridCollider(bool enable) const;

    /// The cell on a slot, or the shield, that has this collider.
    static Cell* FindCell(const Collider* collider);

    /// No slot holds a cell, alive or dead.
    bool isEmpty() const;
    bool RowHasHpCell(int y) const;
    bool IsScreenCellClear() const;
    int AliveCellCount(std::span<const BlockType> includes) const;
    Cell* GetAliveCellByIdx(int idx, std::span<const BlockType> includes) const;

    /// Takes the range of hit points anew and has the bricks choose their colours in it.
    void CheckImgRefresh();
    int mMaxHp() const { return mHighestHp; }
    int mMinHp() const { return mLowestHp; }

    /// Takes the dead cells, and a spent shield, off their slots and destroys them.
    void ClearDieCell();
    /// The same for every cell, but not the shield.
    void HideAllCells();

    /// The shield, while one stands.
    Cell* cellSpecial() const;
    void RaiseShield(int hp);
    /// Without `force`, only a shield that is spent.
    void ClearRebound(bool force);

private:
    static constexpr size_t kBoundCount = static_cast<size_t>(BoundType::Count);

    bool CreateSlots();
    bool CreateBorders();

    GameScene& mScene;
    std::vector<std::unique_ptr<Grid>> mGrids;
    std::array<std::unique_ptr<Grid>, kBoundCount> mBoundGrids;
    std::array<Collider*, kBoundCount> mBorderColliders{};
    Rect mBounds;
    std::unique_ptr<CellBound> mShield;
    int mHighestHp = 0;
    int mLowestHp = 0;
};

}  // namespace vorn
