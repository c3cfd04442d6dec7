#include "app/dev_scenes/dev_scene.h"

#include "engine/core/log.h"
#include "engine/widgets/pointer_listener.h"
#include "framework/helpers/helper.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"

namespace vorn {

void DevScene::OnCreate() {
    RegSubModule();
    EntryHelper::Run();
    StartRoutine(BuildWhenModulesAreUp());
}

Routine DevScene::BuildWhenModulesAreUp() {
    while (!ModuleMngr::Instance().IsInited()) co_await NextFrame();
    mLayout = Helper::InstancePrefab(mLayoutPath);
    if (!mLayout) co_return;
    // The newest nodes are destroyed first. From there, the scene lets go of its assets before the modules shut down.
    GetNode().SetParent(*mLayout);
    OnReady();
}

Node* DevScene::BindButton(std::string_view name, Callback<Node&> onClick) {
    Node* button = mLayout->FindDescendant(name);
    if (button) {
        PointerListener::Of(*button).onClick.Add(std::move(onClick));
    } else {
        Log::Error("{} has no button {}", mLayoutPath, name);
    }
    return button;
}

}  // namespace vorn
