#pragma once
#include <string_view>

#include "gameplay/board/coord.h"
#include "gameplay/cells/cell_comp.h"
#include "gameplay/cells/cell_data.h"
#include "gameplay/objects/entity.h"

namespace vorn {

class Grid;
class TransBase;

/// One brick or pick-up. It holds its numbers and whether it lives; all that it does comes from up to six behaviours,
/// one for each aspect of its `CellData`. A dead cell keeps its slot until the board clears it away.
class Cell : public CollectEntity<CellComp> {
public:
    Cell(GameScene& scene, const BlockData& block, Coord coord);
    Cell(GameScene& scene, const CellData& data, Coord coord);

    /// Leaves the cell alive and hidden.
    virtual bool Load();
    /// Starts afresh with other numbers. The cell must not be on a slot.
    bool Reload(const CellData& data);
    void Show(bool isShow) override;
    void Fini() override;

    const BlockData& blockData() const { return mBlockData; }
    const CellData& data() const { return mData; }
    /// The column, and the level's row from the bottom. Moves do not change it.
    Coord levelCoord() const { return mCoord; }
    virtual ICoord coord() const { return mCoord; }
    Grid* grid() const { return mGrid; }

    bool isDie() const { return mIsDie; }
    bool isOpen() const { return mData.open; }
    DirType dirType() const { return mData.dir; }
    int HP() const { return mData.hp; }
    int Ice() const { return mData.ice; }
    void SetHP(int hp) { mData.hp = hp; }
    void SetIce(int ice) { mData.ice = ice; }

    /// Both ask the cell's transport, and do nothing without one.
    void EnterScene(Grid& desGrid);
    void MoveDown(Grid& desGrid);

    void AddEffect(std::string_view path) const;

    using SceneObject::Notify;
    using SceneObject::NotifyChild;
    void Notify(SceneEvt evt) override;
    /// A dead cell passes on only `RoundEnd`.
    void NotifyChild(SceneEvt evt) override;
    void NotifyChild(SceneEvt evt, const EvtArgs& args) override;

protected:
    void Init() override;

private:
    friend class Grid;

    void OnEnterGrid(Grid& grid);
    void OnLeaveGrid() { mGrid = nullptr; }
    /// Moves the cell's node onto the slot it entered.
    virtual void PlaceOn(const Grid& grid);
    void OnCellDie() { mIsDie = true; }

    Node& rootTrans() const override;
    void CreateAction() override;
    void DestroyAction() override { mTransObj = nullptr; }
    void ResetEngineObject() const;

    BlockData mBlockData;
    CellData mData;
    Coord mCoord;
    Grid* mGrid = nullptr;
    TransBase* mTransObj = nullptr;
    bool mIsDie = false;
};

/// A cell that was made during play, and so has no place in the level.
class CellFission final : public Cell {
public:
    CellFission(GameScene& scene, const CellData& data, CoordRound coord)
        : Cell(scene, data, Coord::Invalid), mRoundCoord(coord) {}

    ICoord coord() const override { return mRoundCoord; }

private:
    CoordRound mRoundCoord;
};

}  // namespace vorn
