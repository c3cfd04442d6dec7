#pragma once
#include "gameplay/board/grid.h"
#include "gameplay/cells/cell.h"

namespace vorn {

/// The bottom shield: a cell that lives on a border's own node, and stands in for the plain floor while it is shown.
class CellBound final : public Cell {
public:
    CellBound(GameScene& scene, const CellData& data, BoundType boundType = BoundType::Bottom)
        : Cell(scene, data, Coord::Invalid), mBoundType(boundType) {}

    bool Load() override;
    void Show(bool isShow) override;

private:
    Node& rootTrans() const override { return *trans().Parent(); }
    void Unload() override { mGo = nullptr; }
    /// The border's node is where it belongs already.
    void PlaceOn(const Grid& /*grid*/) override {}

    BoundType mBoundType;
};

}  // namespace vorn
