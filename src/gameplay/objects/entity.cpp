/*
 * Takes an entity from pooled node to running behaviours and back: LoadPrefab gets the node, Init
 * starts the behaviours, and Destroy undoes both in reverse.
 */
#include "gameplay/objects/entity.h"

#include "gameplay/game_scene.h"

namespace vorn {

bool Entity::LoadPrefab(std::string_view path) {
    // An entity that is already loaded keeps its node, whatever the path.
    if (!mGo) mGo = mScene.Pool().GetObj(path);
    return isLoaded();
}

void Entity::Init() {
    mGo->SetParent(rootTrans());
    CreateAction();
    InitAction();
}

void Entity::Fini() {
    FiniAction();
    DestroyAction();
    SceneObject::Fini();
}

void Entity::Unload() {
    mScene.Pool().Release(*std::exchange(mGo, nullptr));
}

void Entity::Destroy() {
    if (!isLoaded()) return;
    Fini();
    Unload();
}

void Entity::DelAction(const EntityAction& action) {
    std::erase_if(mActionList, [&](const auto& own) { return own.get() == &action; });
}

void Entity::InitAction() {
    for (const auto& action : mActionList) action->Init();
}

void Entity::FiniAction() {
    // Every behaviour is ended before the first one is freed.
    for (const auto& action : mActionList) action->Fini();
    mActionList.clear();
}

void ColliderEnity::Init() {
    // The collider is fetched afterwards, so one that a behaviour adds is found too.
    Entity::Init();
    mCollider = trans().Get<Collider>();
}

void ColliderEnity::Fini() {
    Entity::Fini();
    mCollider = nullptr;
}

void ColliderEnity::Show(bool isShow) {
    Entity::Show(isShow);
    if (mCollider) mCollider->SetEnabled(isShow);
}

}  // namespace vorn
