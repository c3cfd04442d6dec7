/*
 * Runs a cell on a border's existing node. The plain bottom border is switched on whenever the
 * shield is hidden, and off while it shows.
 */
#include "gameplay/cells/cell_bound.h"

#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"

namespace vorn {

bool CellBound::Load() {
    mGo = &scene().board().GetBoundCollider(mBoundType)->GetNode();
    Init();
    return true;
}

void CellBound::Show(bool isShow) {
    Cell::Show(isShow);
    scene().board().bottomBorder()->GetNode().SetActive(!isShow);
    trans().SetActive(isShow);
    if (!isShow) AddEffect(BrickEffect::Shield);
}

}  // namespace vorn
