#pragma once
#include <string>

#include "engine/core/singleton.h"
#include "engine/scene/scene.h"

namespace vorn {

/// For a component T of which there is one, on the top-level node `T::kObjectName`, where the platform can find it.
template <class T>
class NamedObject {
public:
    /// Null until it has been made.
    static T* Instance() { return sInstance->Get(); }

protected:
    static T& MakeInstance() {
        Node* object = Scene::Root().Find(T::kObjectName);
        T& made = (object ? *object : Scene::Root().AddChild(T::kObjectName)).template Add<T>();
        *sInstance = &made;
        return made;
    }

private:
    static inline PerRun<Handle<T>> sInstance;
};

}  // namespace vorn
