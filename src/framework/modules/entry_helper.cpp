/*
 * Creates the framework node on first use and attaches a driver that forwards engine callbacks to
 * the module manager, with a routine supplying the logic phase.
 */
#include "framework/modules/entry_helper.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "framework/modules/hardware_module.h"
#include "framework/modules/module_mngr.h"

namespace vorn {

class EntryHelper::EntryBehaviour : public Component {
    static constexpr int kHalvedFromHeight = 1920;

    void OnCreate() override {
        Device& device = Device::Instance();
        // A height of 1920 becomes 960, while 1919 is left alone.
        if (device.resolution.y >= kHalvedFromHeight) device.resolution /= 2;
        device.targetFrameRate = HardwareModule::kFrameRate;
        StartRoutine(LogicPhases());
    }

    void Update() override { ModuleMngr::Instance().Update(); }
    void LateUpdate() override { ModuleMngr::Instance().LateUpdate(); }
    void OnApplicationPause(bool pause) override { ModuleMngr::Instance().OnApplicationPause(pause); }
    void OnDestroy() override { ModuleMngr::Instance().Fini(); }

    static Routine LogicPhases() {
        co_await NextFrame();
        ModuleMngr::Instance().StartInit();
        while (true) {
            ModuleMngr::Instance().LogicFrame();
            co_await NextFrame();
        }
    }
};

Task EntryHelper::StartRoutine(Routine routine) {
    return vorn::StartRoutine(Object(), std::move(routine));
}

Node& EntryHelper::Object() {
    if (!*sObject) {
        *sObject = &Scene::Root().AddChild("__FRAMEWORK__");
        // The handle must be set before this call, since CreateModule comes back into this
        // function and would otherwise create nodes without end.
        CreateModule<EntryBehaviour>();
    }
    return **sObject;
}

}  // namespace vorn
