/*
 * Routes scene events to a behaviour's hooks, and carries a cell's destruction back out through
 * its slot. `Notify` turns each event it knows into one virtual call and drops the rest.
 */
#include "gameplay/cells/cell_action.h"

#include "engine/widgets/sprite.h"
#include "gameplay/board/grid.h"

namespace vorn {

void CellAction::Init() {
    EntityAction::Init();
    DisplayImg();
}

void CellAction::Notify(SceneEvt evt) {
    switch (evt) {
        case SceneEvt::Collide:
            return OnCollide();
        case SceneEvt::Refresh:
            return OnRefresh();
        case SceneEvt::LastBlow:
            return OnLastBlow();
        case SceneEvt::RoundBeg:
            return OnRoundBeg();
        case SceneEvt::RoundEnd:
            return OnRoundEnd();
        case SceneEvt::PropMissile:
            return OnMissile();
        default:
            return;
    }
}

// A behaviour that names no sprite leaves the node as it was, hidden or not.
void CellAction::DisplayImg() {
    const std::string_view name = imgName();
    if (name.empty()) return;
    Sprite& sprite = *Parts().baseImg;
    if (!sprite.GetNode().IsActive()) sprite.GetNode().SetActive(true);
    sprite.SetSprite(name);
}

// The order matters: a dead cell passes on only `RoundEnd`, so with `CellDie` first no
// `OnLastBlow` would run.
void CellAction::LastBlow() const {
    NotifyGrid(SceneEvt::LastBlow);
    NotifyGrid(SceneEvt::CellDie);
}

void CellAction::NotifyGrid(SceneEvt evt) const {
    mCell.grid()->NotifyChild(evt);
}

}  // namespace vorn
