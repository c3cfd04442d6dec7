#pragma once
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/prefs.h"
#include "framework/config/game_config.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"
#include "sdk/sdk_manager.h"
#include "sdk/sdk_ports.h"
#include "server/network_manager.h"
#include "server/ports.h"
#include "support/local_server.h"
#include "support/wait_until.h"

namespace vorn {

/// The game from the session down, with screens that only note what they are asked to do.
class SessionTest : public testing::Test, public Trackable {
protected:
    /// Starts the modules with the text of a settings file, on one of the test's profiles.
    void Launch(const std::string& settings, const std::string& profile = "phone") {
        mEngine.reset();
        mEngine.emplace();
        const auto folder = mFolder.Path() / profile;
        Device::Instance().profileFolder = folder;
        Prefs::Instance().Open(folder);
        Log::OpenFile(folder / "log.txt");
        GameConfig::Instance().Overlay(mFolder.Write("settings.json", settings));
        ConnectSdkPorts();
        ConnectScreens();

        ModuleMngr::Register(ResMngr::Instance());
        ModuleMngr::Register(TableManager::Instance());
        ModuleMngr::Register(GlobalData::Instance());
        ModuleMngr::Register(SDKManager::Instance());
        ModuleMngr::Register(Session());
        EntryHelper::Run();
        ASSERT_TRUE(RunUntil([] { return ModuleMngr::Instance().IsInited(); }));
    }

    void Quit() { mEngine.reset(); }
    void RunFrame() { mEngine->RunFrame(); }

    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition isDone) {
        return WaitUntil([this] { RunFrame(); }, isDone);
    }

    /// Runs until the server has, or has refused, all that was sent or saved.
    void Settle() {
        RunFrame();
        ASSERT_TRUE(RunUntil([] { return !Session().IsReplyDue(); }));
    }

    /// What the screens were asked since the last look. A dialog appears as its text.
    std::vector<std::string> Seen() { return std::exchange(mSeen, {}); }
    void ConfirmDialog() { std::exchange(mOnConfirm, {})(); }

    static NetworkManager& Session() { return NetworkManager::Instance(); }

    TempFolder mFolder;

private:
    void ConnectScreens() {
        const auto note = [this](const char* what) { return [this, what] { mSeen.emplace_back(what); }; };
        mSeen.clear();
        ServerPorts::Instance().screens = {.hideLogo = note("hide logo"),
                                           .openWait = note("wait"),
                                           .destroyWait = note("end wait"),
                                           .confirm =
                                               [this](const std::string& text, Callback<> onConfirm) {
                                                   mSeen.push_back(text);
                                                   mOnConfirm = std::move(onConfirm);
                                               },
                                           .openMainMenu = note("main menu"),
                                           .destroyAllViews = note("destroy views"),
                                           .queueSignIn = note("sign-in")};
        ServerPorts::Instance().activities.dataChange = note("activities");
    }

    std::vector<std::string> mSeen;
    Callback<> mOnConfirm;
    std::optional<Engine> mEngine;
};

/// The same, with the real libraries and the real server.
class OnlineTest : public SessionTest {
protected:
    void LogIn(const std::string& profile = "phone") {
        Launch(mServer.GameSettings(), profile);
        Session().BeginLogin();
        Settle();
    }

    std::string CoinsOnServer() const { return mServer.Sql("SELECT record ->> 'coin' FROM users"); }

    /// Wins that many more levels with three stars, and adds the coins, reported.
    static void Play(int levels, int coins) {
        for (int level = GlobalData::CurrentLevel(), last = level + levels; level < last; ++level) {
            GlobalData::UpdateLevel(level, 3, 100);
        }
        GlobalData::AddCoin(coins, true);
    }

    /// The record of a game started with the account off and played so far.
    std::string PlayOffline(int levels, int coins) {
        Launch("{}");
        Session().BeginLogin();
        Play(levels, coins);
        RunFrame();
        return GlobalData::_GameRecord().ToJson();
    }

    /// The record with 5 coins earned while the server is away: saved in the store, and never sent.
    std::string EarnUnsent() {
        mServer.Kill();
        GlobalData::AddCoin(5, true);
        RunFrame();
        return GlobalData::_GameRecord().ToJson();
    }

    /// Noon UTC, so that no test meets midnight.
    static constexpr int64_t kServerTime = 1'900'065'600'000;
    static constexpr int64_t kDay = 86'400'000;

    LocalServer mServer{kServerTime};
};

}  // namespace vorn
