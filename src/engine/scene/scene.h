#pragma once
#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace vorn {

/// The tree of all nodes, and the frame that runs through it.
class Scene : public Singleton<Scene> {
public:
    /// The nameless parent of the top-level nodes: `Scene::Root().Find("UIRoot/GameArea")`.
    static Node& Root() { return Instance().mRoot; }

    /// The update phase, the logic phase (routines) and the late phase; then what was destroyed is freed.
    void RunFrame();

    /// Tells the running components that the application has gone to the background, or is back.
    void SetPaused(bool paused);

    /// Destroys every node, newest first. Do this before `ResetSingletons`, while the services that they use stand.
    void Clear();

private:
    friend Singleton;
    friend class Component;
    friend class Node;
    Scene();

    void RunPhase(void (Component::*phase)());
    void FreeDestroyed();

    Node mRoot{""};
    std::vector<Handle<Component>> mTicking;
    std::vector<std::unique_ptr<Node>> mDestroyed;
    std::vector<std::unique_ptr<Component>> mRemoved;
    bool mPaused = false;
};

}  // namespace vorn
