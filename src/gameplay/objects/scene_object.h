#pragma once
#include <vector>

#include "framework/events/event_ids.h"
#include "framework/events/subject.h"

namespace vorn {

/// A node of the battle's own tree: a slot holds its cell and the roads that end there, and a road its balls.
/// An event runs the object's own handlers and then travels down. The tree routes events and owns nothing.
class SceneObject : public Observer<SceneEvt> {
public:
    SceneObject();
    ~SceneObject() override { Unlink(); }

    /// Counts up from 1 in the order that objects are made.
    int instanceId() const { return mInstanceId; }

    /// Takes the object out of the tree. It may be used again afterwards.
    virtual void Fini();

    void Notify(SceneEvt evt) override;
    void Notify(SceneEvt evt, const EvtArgs& args) override;
    /// Passes an event down without running this object's own handlers.
    virtual void NotifyChild(SceneEvt evt) { subject.Notify(evt); }
    virtual void NotifyChild(SceneEvt evt, const EvtArgs& args) { subject.Notify(evt, args); }
    /// Whoever registers here hears what the children hear.
    Subject<SceneEvt>& Listeners() { return subject; }

    void Attach(SceneObject& child);
    void Detach(SceneObject& child);
    size_t childCount() const { return mChildList.size(); }

    /// `action` may attach and detach children.
    template <class F>
    void ForEach(F&& action) const {
        Snapshot<Handle<SceneObject>> children;
        for (SceneObject* child : mChildList) children.Add(child);
        children.ForEach([&](const Handle<SceneObject>& child) {
            if (child) action(*child);
        });
    }

    template <class T>
    T* GetChild() const {
        return FirstOf<T>(mChildList);
    }

    template <class T>
    T* GetParent() const {
        return FirstOf<T>(mParentList);
    }

protected:
    virtual void OnAttach(SceneObject& /*child*/) {}
    virtual void OnDetach(SceneObject& /*child*/) {}
    virtual void OnAttachParent(SceneObject& /*parent*/) {}
    virtual void OnDetachParent(SceneObject& /*parent*/) {}

private:
    friend class EntityAction;

    template <class T>
    static T* FirstOf(const std::vector<SceneObject*>& objects) {
        for (SceneObject* object : objects) {
            if (auto* found = dynamic_cast<T*>(object)) return found;
        }
        return nullptr;
    }

    bool IsParentOf(const SceneObject& child) const;
    void Unlink();

    int mInstanceId;
    std::vector<SceneObject*> mParentList;
    std::vector<SceneObject*> mChildList;
    /// The children, and an entity's behaviours.
    Subject<SceneEvt> subject;
};

}  // namespace vorn
