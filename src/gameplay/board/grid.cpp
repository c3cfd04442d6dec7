#include "gameplay/board/grid.h"

#include <fmt/core.h>

#include "engine/widgets/sprite.h"
#include "gameplay/cells/cell.h"
#include "gameplay/game_scene.h"

namespace vorn {

bool Grid::Load() {
    if (!LoadPrefab("Game/Grid")) return false;
    Init();
    mSprite = trans().Get<Sprite>();
    trans().SetPosition(mPos);
    Show(true);
    return true;
}

Node& Grid::rootTrans() const {
    return *scene().area().chessboard;
}

bool Grid::HasHpCell() const {
    return mCell && !mCell->isDie() && mCell->HP() > 0;
}

void Grid::AttachCell(Cell& cell) {
    if (mCell == &cell || cell.grid() == this) return;
    Attach(cell);
    cell.OnEnterGrid(*this);
    mCell = &cell;
}

void Grid::DetachCell() {
    if (!mCell) return;
    mCell->OnLeaveGrid();
    Detach(*std::exchange(mCell, nullptr));
}

void Grid::Show(bool isShow) {
    mSprite->SetEnabled(isShow);
}

void Grid::SetVisable(bool show) {
    Show(show);
    collider()->SetEnabled(show);
}

// Roads and their balls answer only two events. Leaving them out of the rest keeps the cost of a hit the same,
// however many balls are on their way here.
void Grid::NotifyChild(SceneEvt evt) {
    if (evt == SceneEvt::CellDie || evt == SceneEvt::Scatte) {
        SceneObject::NotifyChild(evt);
    } else if (mCell) {
        mCell->Notify(evt);
    }
}

void Grid::NotifyChild(SceneEvt evt, const EvtArgs& args) {
    if (mCell) mCell->Notify(evt, args);
}

std::string Grid::ToString() const {
    return fmt::format("Grid[{0},{1}] ({2})", mCoord.y, mCoord.x, mCell ? "C" : "N");
}

}  // namespace vorn
