/*
 * Links scene objects into a tree and passes events down it. A link is held on both sides, in the
 * parent's child list and subject and in the child's parent list, so the two must change together.
 * Attach and Detach do that and call the hooks on both objects.
 */
#include "gameplay/objects/scene_object.h"

#include "engine/core/singleton.h"

namespace vorn {
namespace {

PerRun<int> sId;

}  // namespace

SceneObject::SceneObject() : mInstanceId(++*sId) {}

// Parents are left through Detach, so the hooks run, and it takes the last parent off the list
// until none is left. Unlink then drops the children without hooks.
void SceneObject::Fini() {
    while (!mParentList.empty()) mParentList.back()->Detach(*this);
    Unlink();
}

void SceneObject::Unlink() {
    for (SceneObject* parent : mParentList) std::erase(parent->mChildList, this);
    for (SceneObject* child : mChildList) std::erase(child->mParentList, this);
    mParentList.clear();
    mChildList.clear();
    subject.Clear();
}

void SceneObject::Notify(SceneEvt evt) {
    Observer::Notify(evt);
    NotifyChild(evt);
}

void SceneObject::Notify(SceneEvt evt, const EvtArgs& args) {
    Observer::Notify(evt, args);
    NotifyChild(evt, args);
}

bool SceneObject::IsParentOf(const SceneObject& child) const {
    return std::ranges::find(child.mParentList, this) != child.mParentList.end();
}

void SceneObject::Attach(SceneObject& child) {
    if (IsParentOf(child)) return;
    mChildList.push_back(&child);
    child.mParentList.push_back(this);
    subject.Register(child);
    OnAttach(child);
    child.OnAttachParent(*this);
}

void SceneObject::Detach(SceneObject& child) {
    if (!IsParentOf(child)) return;
    subject.Unregister(child);
    // The hooks run while both lists still hold the link.
    child.OnDetachParent(*this);
    OnDetach(child);
    std::erase(mChildList, &child);
    std::erase(child.mParentList, this);
}

}  // namespace vorn
