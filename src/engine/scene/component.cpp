/*
 * Makes components by name and leads them through their life. RefreshRunning derives the running
 * state from the flags and the node, and calls OnEnable or OnDisable only when it changes. Create
 * and Retire change mCreated around it.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace vorn {
namespace {

// Built on first use, because VORN_COMPONENT registers during static initialisation, which has no
// fixed order between source files.
std::unordered_map<std::string_view, ComponentFactory>& Factories() {
    static std::unordered_map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshRunning();
}

void Component::Remove() {
    if (!IsAlive()) return;
    Retire();
    mNode->Release(*this);
}

void Component::Create() {
    if (mCreated || !IsAlive()) return;
    mCreated = true;
    OnCreate();
}

void Component::RefreshRunning() {
    const bool running = mCreated && mEnabled && mNode->IsActiveInScene();
    if (running == mRunning) return;
    mRunning = running;
    if (!running) return OnDisable();
    // mListed prevents a second entry when a component stops and starts again within a frame.
    if (NeedsFrames() && !std::exchange(mListed, true)) Scene::Instance().mTicking.emplace_back(this);
    OnEnable();
}

void Component::Retire() {
    // Clearing mCreated first makes RefreshRunning stop the component, so OnDisable precedes
    // OnDestroy and a repeated Retire calls neither.
    const bool created = std::exchange(mCreated, false);
    RefreshRunning();
    if (created) OnDestroy();
    Expire();
}

}  // namespace vorn
