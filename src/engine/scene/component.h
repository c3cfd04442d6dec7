#pragma once
#include <memory>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace vorn {

class Node;

/// A piece of behaviour or appearance on a node, which owns it.
///
/// `OnCreate` runs once when the component is made, active or not; in a template, after every field has been read,
/// children before parents. `OnEnable` and `OnDisable` follow `IsRunning`. While it runs, it gets `OnStart` once, then
/// `Update` and `LateUpdate` in each frame.
class Component : public Trackable {
public:
    Node& GetNode() const { return *mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool IsRunning() const { return mRunning; }

    /// Takes this component off its node at once; its memory lasts to the end of the frame.
    void Remove();

    /// Takes the component's fields from its template. Every component also has "enabled".
    virtual void Read(Fields&) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    /// The node's world transform is out of date. Not repeated until someone has read it again.
    virtual void OnMoved() {}

    Task StartRoutine(Routine routine) { return vorn::StartRoutine(*this, std::move(routine)); }
    Task CallAfter(float seconds, std::function<void()> action) {
        return vorn::CallAfter(*this, seconds, std::move(action));
    }

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    // A component that overrides neither of these drops out of the frame after its first.
    virtual void Update() { mUpdates = false; }
    virtual void LateUpdate() { mLateUpdates = false; }

    void Create();
    void RefreshRunning();
    void Retire();
    bool NeedsFrames() const { return mRunning && (!mStarted || mUpdates || mLateUpdates); }

    Node* mNode = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mUpdates = true;
    bool mLateUpdates = true;
    bool mListed = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null when no component has that name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// Lets templates use a component under its class name. Put it in the class's source file.
#define VORN_COMPONENT(Class)                                                          \
    [[maybe_unused]] static const bool kRegistered##Class = ::vorn::RegisterComponent( \
        #Class, []() -> std::unique_ptr<::vorn::Component> { return std::make_unique<Class>(); })

}  // namespace vorn
