#pragma once
#include <regex>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/pointer_listener.h"
#include "framework/config/game_config.h"
#include "framework/resources/res_mngr.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_java_side.h"
#include "sdk/sdk_manager.h"
#include "sdk/sdk_ports.h"
#include "support/engine_test.h"
#include "support/reports.h"
#include "support/temp_folder.h"

namespace vorn {

/// The SDK module over the real stand-ins, for a new player with the shipped settings.
class SdkTest : private TempFolder, public EngineTest, public Trackable {
protected:
    using Lines = std::vector<std::string>;

    SdkTest() {
        Device::Instance().profileFolder = Path();
        GameConfig::Instance().Overlay(Device::Instance().dataFolder / "game.json");
        ResMngr::Instance().Init();
        TableManager::Instance().Init();
        GlobalData::LoadData();
        Hear(SDKEvent::InterstitialOnAdClosed, "interstitial closed");
        Hear(SDKEvent::RewardVideoOnAdRewarded, "rewarded");
        Hear(SDKEvent::RewardVideoOnAdClosed, "closed");
    }

    static SDKManager& Sdk() { return SDKManager::Instance(); }

    static void Start() {
        ConnectSdkPorts();
        Sdk().Init();
    }

    /// Until the first ads have loaded or failed for good. Their reports are put aside.
    void StartAndSettle() {
        Start();
        RunSeconds(2);
        TakeRecords();
    }

    /// The ad report records since the last call.
    Lines TakeRecords() {
        Lines records;
        const auto entries = ReadJournal("ads");
        for (; mTaken < entries.size(); ++mTaken) records.push_back(entries[mTaken]["record"]);
        return records;
    }

    /// The same as the action codes of one kind of ad, such as "101 8 103".
    std::string TakeActions(int scene) {
        std::string actions;
        const std::regex step(fmt::format("&scene={}&action=([0-9]+)", scene));
        for (const std::string& record : TakeRecords()) {
            std::smatch found;
            if (std::regex_search(record, found, step)) actions += (actions.empty() ? "" : " ") + found[1].str();
        }
        return actions;
    }

    static bool IsUp(std::string_view card) {
        const Node* node = Scene::Root().Find(card);
        return node && node->IsActive();
    }

    static void Click(std::string_view name) {
        Node* button = Scene::Root().FindDescendant(name);
        ASSERT_TRUE(button) << name;
        PointerListener::Of(*button).onClick(*button);
    }

    Lines mHeard;

private:
    void Hear(SDKEvent event, const char* name) {
        Sdk().mObserver.BindEvt(event, {this, [this, name] { mHeard.emplace_back(name); }});
    }

    size_t mTaken = 0;
};

}  // namespace vorn
