#pragma once
#include <string>

#include "gameplay/board/coord.h"
#include "gameplay/objects/entity.h"

namespace vorn {

class Cell;
class Sprite;

/// The borders of the board. `BottomR` takes the place of `Bottom` while the shield stands.
enum class BoundType { Top, Bottom, BottomR, Left, Right, Count };

/// One slot of the board, or of a border. Whatever concerns a cell is posted to its slot.
class Grid final : public ColliderEnity {
public:
    /// A border slot has x = -1 and its `BoundType` as y. `pos` is in the board's frame.
    Grid(GameScene& scene, Coord coord, Vec2 pos) : ColliderEnity(scene), mCoord(coord), mPos(pos) {}

    bool Load();

    Coord coord() const { return mCoord; }
    Vec2 Pos() const { return mPos; }
    Cell* cell() const { return mCell; }
    /// Whether the slot holds a cell that must be destroyed to win.
    bool HasHpCell() const;

    /// Does nothing for a cell that already stands here. A cell on another slot must leave it first.
    void AttachCell(Cell& cell);
    void DetachCell();

    /// The sprite alone.
    void Show(bool isShow) override;
    /// The sprite and the collider.
    void SetVisable(bool show);

    void NotifyChild(SceneEvt evt) override;
    void NotifyChild(SceneEvt evt, const EvtArgs& args) override;

    std::string ToString() const;

private:
    Node& rootTrans() const override;

    Coord mCoord;
    Vec2 mPos;
    Cell* mCell = nullptr;
    Sprite* mSprite = nullptr;
};

}  // namespace vorn
