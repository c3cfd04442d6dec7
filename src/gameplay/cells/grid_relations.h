#pragma once
#include <vector>

#include "gameplay/cells/cell_action.h"

namespace vorn {

/// What a cell does to other slots.
class GridRelBase : public CellAction {
public:
    using CellAction::CellAction;

protected:
    /// Posts to the slots that the cell's direction reaches: its row or its column without its own slot, both, or
    /// the 3 x 3 around it with its own slot. A cell that posts to itself is dying, so its armor has no more to take.
    void NotifyGrids(SceneEvt evt) const;

private:
    /// Row by row, as far as the board goes.
    void NotifyArea(SceneEvt evt, int reachX, int reachY, bool withOwn) const;
};

/// Destroys what it reaches when it is destroyed itself.
class GridRelBomb final : public GridRelBase {
public:
    using GridRelBase::GridRelBase;

private:
    void DisplayImg() override;
    void OnLastBlow() override;
};

/// Takes a hit point from what it reaches for each ball that passes through. It is spent when that round ends.
class GridRelLaser final : public GridRelBase {
public:
    using GridRelBase::GridRelBase;

private:
    void DisplayImg() override;
    void OnCollide() override;
    void OnRoundEnd() override;

    int nCollide = 0;
};

/// Picks a few bricks at random and posts `Lightning` to their slots at each hit. No cell answers that.
class GridRelLightning final : public GridRelBase {
public:
    using GridRelBase::GridRelBase;

private:
    std::string_view imgName() const override { return "B_Lightning"; }
    void OnCollide() override;
    void Pick(int count);
    bool Holds(const Grid* grid) const;

    std::vector<Grid*> buffer;
};

/// Only a look.
class GridRelAddIce final : public GridRelBase {
public:
    using GridRelBase::GridRelBase;

private:
    std::string_view imgName() const override { return "B_IceC"; }
};

}  // namespace vorn
