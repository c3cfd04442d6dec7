/*
 * Tries out both ways of loading an effect, which meet in `MakeCopy`: it places a copy under this
 * node and removes it after a moment.
 */
#include "app/dev_scenes/player_res_test.h"

#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"

namespace vorn {
namespace {

constexpr float kCopySeconds = 1;

}  // namespace

void PlayerResTest::RegSubModule() {
    ModuleMngr::Register(ResMngr::Instance());
}

void PlayerResTest::OnReady() {
    BindButton("BtnTestLoad", {this, &PlayerResTest::TestLoad});
    BindButton("BtnTestLoadAsync", {this, &PlayerResTest::TestLoadAsync});
    BindButton("BtnTestUnload", {this, &PlayerResTest::TestUnload});
}

void PlayerResTest::LateUpdate() {
    ModuleMngr::Instance().LateUpdate();
}

void PlayerResTest::OnDestroy() {
    mActorList.clear();
    mHolder.reset();
}

void PlayerResTest::TestLoad() {
    // This holder ends with the call, so the copy has to outlive the holder that loaded its
    // template.
    const std::unique_ptr<ResHolder> holder = ResMngr::CreateHolder();
    MakeCopy(holder->LoadAsset<Template>(m_effPath));
}

void PlayerResTest::TestLoadAsync() {
    // Kept as a member, unlike in `TestLoad`, since the load goes on after the click; later clicks
    // share it until `TestUnload` drops it.
    if (!mHolder) mHolder = ResMngr::CreateHolder();
    mHolder->LoadAssetAsync<Template>(m_effPath, {this, &PlayerResTest::MakeCopy});
}

void PlayerResTest::MakeCopy(const AssetPtr<Template>& effect) {
    Node* copy = effect ? effect->Instantiate(GetNode()) : nullptr;
    if (!copy) return;
    copy->SetActive(true);
    mActorList.emplace_back(copy);
    // Captures its own handle, as the list may change within the second. The handle is tested
    // because the node may be gone by then.
    CallAfter(kCopySeconds, [this, actor = mActorList.back()] {
        std::erase(mActorList, actor);
        if (actor) actor->Destroy();
    });
}

}  // namespace vorn
