/*
 * Hides the destroyed cell, then tells the views the world position of its slot.
 */
#include "gameplay/cells/pack_relations.h"

#include "framework/events/ui_events.h"
#include "gameplay/board/grid.h"

namespace vorn {

void PackRelGold::OnLastBlow() {
    PackRelBase::OnLastBlow();
    UIEvents::Instance().Notify(UIEvt::ObtainGlod, {mCell.grid()->trans().WorldPosition()});
}

}  // namespace vorn
