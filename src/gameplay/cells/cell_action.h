#pragma once
#include <string_view>

#include "gameplay/cells/cell.h"

namespace vorn {

/// The base of a cell's behaviours: a hook for each event that may concern one, and the means to show a sprite.
class CellAction : public EntityAction {
public:
    explicit CellAction(Cell& cell) : EntityAction(cell), mCell(cell) {}

    void Init() override;

    // A switch rather than bindings: a busy frame delivers hundreds of hits.
    void Notify(SceneEvt evt) override;
    void Notify(SceneEvt, const EvtArgs&) override {}

protected:
    const CellData& Data() const { return mCell.data(); }
    CellComp& Parts() const { return *mCell.comp(); }

    /// Empty for a behaviour that leaves the main sprite alone.
    virtual std::string_view imgName() const { return {}; }
    virtual void DisplayImg();

    virtual void OnRefresh() {}
    virtual void OnCollide() {}
    virtual void OnLastBlow() {}
    virtual void OnRoundBeg() {}
    virtual void OnRoundEnd() {}
    virtual void OnMissile() {}

    /// Destroys the cell: first every behaviour has its say, then the cell dies and the roads to it are found again.
    void LastBlow() const;
    void NotifyGrid(SceneEvt evt) const;

    Cell& mCell;
};

}  // namespace vorn
