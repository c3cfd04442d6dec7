#pragma once
#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace vorn {

/// The framework's own node, "__FRAMEWORK__", whose driver moves `ModuleMngr` through every frame and shuts it down
/// when the node is destroyed. The first use of anything here makes it.
class EntryHelper {
public:
    static void Run() { Object(); }

    /// For a routine that must outlive its caller.
    static Task StartRoutine(Routine routine);

    template <class T>
    static T& CreateModule() {
        return Object().Add<T>();
    }

private:
    class EntryBehaviour;

    static Node& Object();

    static inline PerRun<Handle<Node>> sObject;
};

}  // namespace vorn
