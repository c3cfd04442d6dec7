#pragma once
#include "engine/core/handle.h"
#include "engine/core/singleton.h"

namespace vorn {

/// A long-lived service that `ModuleMngr` starts, drives through each frame and shuts down.
class IModule : public Trackable {
public:
    /// The result is only logged; start-up waits for `IsInited` either way.
    virtual bool Init() = 0;
    virtual void Fini() = 0;
    virtual bool IsInited() const = 0;
    /// In every logic phase, even before `Init`.
    virtual void LogicFrame() = 0;
    /// In every update phase while `IsInited`.
    virtual void Update() = 0;
    /// In every late phase once all modules are up.
    virtual void LateUpdate() = 0;
    virtual void OnDrawGizmos() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
};

/// The base of every module: a singleton whose operations do nothing until overridden.
template <class T>
class SubModule : public IModule, public Singleton<T> {
public:
    bool Init() override { return false; }
    void Fini() override {}
    bool IsInited() const override { return false; }
    void LogicFrame() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnDrawGizmos() override {}
    void OnApplicationPause(bool /*pause*/) override {}
};

}  // namespace vorn
