/*
 * Registers a behaviour with its entity's subject between Init and Fini, and reaches the scene
 * through that entity.
 */
#include "gameplay/objects/entity_action.h"

#include "gameplay/game_scene.h"
#include "gameplay/objects/entity.h"

namespace vorn {

void EntityAction::Init() {
    mEntity.subject.Register(*this);
}

void EntityAction::Fini() {
    mEntity.subject.Unregister(*this);
}

GameScene& EntityAction::scene() const {
    return mEntity.scene();
}

int EntityAction::iRound() const {
    return scene().iRound();
}

}  // namespace vorn
