#include "engine/scene/scene.h"

#include "engine/scene/scheduler.h"

namespace vorn {

Scene::Scene() {
    mRoot.mActiveInScene = true;
}

void Scene::RunFrame() {
    RunPhase(&Component::Update);
    Scheduler::Instance().Step();
    RunPhase(&Component::LateUpdate);

    std::erase_if(mTicking, [](const Handle<Component>& component) {
        if (component) component->mListed = component->NeedsFrames();
        return !component || !component->mListed;
    });
    FreeDestroyed();
}

void Scene::RunPhase(void (Component::*phase)()) {
    // By index: components that are enabled meanwhile join the list and get this phase too.
    for (size_t i = 0; i < mTicking.size(); ++i) {
        Component* component = mTicking[i].Get();
        if (!component || !component->mRunning) continue;
        if (!std::exchange(component->mStarted, true)) component->OnStart();
        if (component->mRunning) (component->*phase)();
    }
}

void Scene::SetPaused(bool paused) {
    if (std::exchange(mPaused, paused) == paused) return;
    for (Component* component : mRoot.GetAllInChildren<Component>()) {
        if (component->mRunning) component->OnApplicationPause(paused);
    }
}

void Scene::Clear() {
    while (!mRoot.mChildren.empty()) mRoot.mChildren.back()->Destroy();
    FreeDestroyed();
}

void Scene::FreeDestroyed() {
    for (size_t i = 0; i < mDestroyed.size(); ++i) mDestroyed[i]->Retire();
    // Routines go first: their locals may still point into their owners.
    Scheduler::Instance().Sweep();
    mRemoved.clear();
    mDestroyed.clear();
}

}  // namespace vorn
