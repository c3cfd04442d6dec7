/*
 * Keeps modules in registration order and walks that list for each frame phase. Logic phases also
 * advance start-up, which initialises one module and moves on only when it reports ready. The
 * count of started modules drives both start-up and the reverse shutdown.
 */
#include "framework/modules/module_mngr.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "framework/helpers/helper.h"

namespace vorn {
namespace {

std::string LocalTime() {
    return fmt::format("{:%F %T}", fmt::localtime(static_cast<std::time_t>(Time::UnixMs() / 1000)));
}

std::string NameOf(const IModule& module) {
    return TypeName(typeid(module));
}

}  // namespace

void ModuleMngr::Register(IModule& module) {
    std::vector<IModule*>& modules = Instance().moduleList;
    if (std::ranges::find(modules, &module) == modules.end()) modules.push_back(&module);
}

void ModuleMngr::Update() {
    Helper::ForEach(moduleList, [](IModule* module) {
        if (module->IsInited()) module->Update();
    });
}

void ModuleMngr::LogicFrame() {
    // With no modules registered, start-up stays pending instead of finishing at once, so later
    // registrations still get their Init.
    if (startInit && !inited && !moduleList.empty()) StepStartUp();
    Helper::ForEach(moduleList, [](IModule* module) { module->LogicFrame(); });
}

void ModuleMngr::LateUpdate() {
    if (inited) Helper::ForEach(moduleList, [](IModule* module) { module->LateUpdate(); });
}

void ModuleMngr::OnApplicationPause(bool pause) {
    if (inited) Helper::ForEach(moduleList, [pause](IModule* module) { module->OnApplicationPause(pause); });
}

// The count drops before each call, so a second Fini does not shut a module down again.
void ModuleMngr::Fini() {
    while (mStarted > 0) moduleList[--mStarted]->Fini();
}

// Modules A and B take at least three phases: Init A, then Init B once A is ready, then the finish
// once B is. A module that never becomes ready holds up all after it.
void ModuleMngr::StepStartUp() {
    if (mStarted > 0) {
        const IModule& starting = *moduleList[mStarted - 1];
        if (!starting.IsInited()) return;
        Log::Info("{1} Module {0} init success.", NameOf(starting), LocalTime());
    }
    if (mStarted == moduleList.size()) {
        startInit = false;
        inited = true;
        Log::Info("Start-up has finished");
        return;
    }
    IModule& next = *moduleList[mStarted++];
    const bool succeeded = next.Init();
    Log::Info("{2} Module {0} init {1}.", NameOf(next), succeeded ? "success" : "failed", LocalTime());
}

}  // namespace vorn
