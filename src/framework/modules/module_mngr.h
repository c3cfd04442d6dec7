#pragma once
#include <vector>

#include "framework/modules/module.h"

namespace vorn {

/// Starts the modules one a frame in the order of registration, passes each phase of the frame on to them,
/// and shuts them down in reverse.
class ModuleMngr : public Singleton<ModuleMngr> {
public:
    static void Register(IModule& module);

    /// Lets start-up begin with the next `LogicFrame`.
    void StartInit() { startInit = true; }
    bool IsInited() const { return inited; }

    void Update();
    void LogicFrame();
    void LateUpdate();
    void OnApplicationPause(bool pause);
    /// Reaches only the modules whose `Init` has run.
    void Fini();

private:
    friend Singleton;
    ModuleMngr() = default;

    void StepStartUp();

    std::vector<IModule*> moduleList;
    /// How many modules have had their `Init`. Start-up waits on the last of them.
    size_t mStarted = 0;
    bool startInit = false;
    bool inited = false;
};

}  // namespace vorn
