/*
 * Runs the player's session: login, entry into the game, and the way back when the server refuses
 * something. `BeginLogin` leads through `AwaitLogin` to `LoginResult`, which either enters the
 * game or offers a retry in a dialog; `DataOutSync` comes back to `AwaitLogin` through
 * `Reconnect`. Pending requests are held from `AwaitLogin` until `EnterGame` resumes them.
 * `mFirstConnect` marks a login that has not succeeded yet, which decides both the kind of retry
 * and whether the daily requests follow.
 */
#include "server/network_manager.h"

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "framework/config/game_config.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "sdk/sdk_helper.h"
#include "sdk/sdk_manager.h"
#include "server/native/http_native.h"
#include "server/ports.h"
#include "server/vexl_sdk_handler.h"

namespace vorn {
namespace {

using namespace Vexl;

const ServerPorts::Screens& Screens() {
    return ServerPorts::Instance().screens;
}

void SetSessionHeaders(const std::string& userId, const std::string& token, const std::string& scene) {
    const std::pair<std::string, std::string> headers[] = {
        {"userId", userId},  {"version", SDKHelper::GetVersionCode()},
        {"channelId", "50"}, {"protocolVer", "1"},
        {"token", token},    {"scene", scene}};
    for (const auto& [name, value] : headers) {
        HttpNative::vexlhttp_addHeader(HttpNative::EHttpType::HTTP_POST, name, value);
    }
}

void OpenMainMenuOnRecord() {
    GlobalData::LoadData();
    // Before the menu, whose layout depends on whether there will be a banner.
    SDKManager::Instance().SetClearAD();
    Screens().openMainMenu();
}

}  // namespace

bool NetworkManager::Init() {
    mPending.onShownAheadRefused = [this] { PostDailyRequests(); };
    Screens().hideLogo();
    return true;
}

void NetworkManager::LogicFrame() {
    VexlSdkHandler::Instance().onUpdate();
    SendPending();
}

void NetworkManager::OnApplicationPause(bool pause) {
    VexlSdkHandler::Instance().onAppPause(pause);
    const int64_t lastLogin = *CommonTools::LastLoginTime;
    // A return to the game on a later date than the last login posts the daily requests again, for
    // a game left open overnight. With no login recorded, nothing is posted.
    if (!pause && lastLogin > 0 && CommonTools::IsLaterDate(CommonTools::ServerNow(), lastLogin)) PostDailyRequests();
}

void NetworkManager::Fini() {
    VexlSdkHandler::Instance().onAppQuit();
}

void NetworkManager::BeginLogin() {
    if (!GameConfig::Instance()._bUseAccountBook()) return OpenMainMenuOnRecord();
    const std::string deviceId = SDKHelper::GetDeviceId(true);
    GlobalData::Instance().UserName = deviceId;
    VexlSdkHandler::Instance().onStart(deviceId);
    mPending.Load();
    // Stays true through failed attempts, until `EnterGame` clears it.
    mFirstConnect = true;
    AwaitLogin(VexlSdkHandler::quicklogin);
}

void NetworkManager::AwaitLogin(int (*request)()) {
    Screens().openWait();
    // Set before the request, since a failing one runs `LoginResult` below, which clears it; set
    // afterwards, it would stay true.
    mIsLoggingIn = true;
    mPending.Hold();
    // Only a result closes the wait view, and a library that is missing gives none.
    if (request() < 0) LoginResult(false, "", "", "");
}

void NetworkManager::LoginResult(bool result, const std::string& userId, const std::string& token,
                                 const std::string& scene) {
    mIsLoggingIn = false;
    if (result) return EnterGame(userId, token, scene);
    Log::Error("LoginFail");
    Screens().destroyWait();
    // The offline game tells of a store that cannot be written in the same words.
    const bool isStoreAtFault = VexlSdkHandler::Instance().TakeStoreFailure();
    Screens().confirm(CommonTools::FormatLan(isStoreAtFault ? "Net_Text4" : "Net_Text1"),
                      {this, &NetworkManager::RetryLogin});
}

void NetworkManager::RetryLogin() {
    // After a successful login the retry is a re-login, even if the call that failed was
    // `vexlablogin_rePull`.
    AwaitLogin(mFirstConnect ? VexlSdkHandler::quicklogin : AbLoginNative::vexlablogin_reLogin);
}

void NetworkManager::EnterGame(const std::string& userId, const std::string& token, const std::string& scene) {
    Log::Info("Logged in as user {}, scene {}.", userId, scene);
    Screens().destroyWait();
    // Done before anything is posted below, so that the daily requests go out with the new token.
    SetSessionHeaders(userId, token, scene);
    SDKManager::Instance().LoginThinkingData(userId);
    GlobalData& player = GlobalData::Instance();
    player.UserId = userId;
    player.UserToken = token;
    player.SceneID = scene;
    mPending.Resume(userId);
    mPending.ShowAhead();
    OpenMainMenuOnRecord();
    // Reads the flag and clears it: the first login posts the daily requests, a reconnect does
    // not.
    if (std::exchange(mFirstConnect, false)) PostDailyRequests();
}

void NetworkManager::PostDailyRequests() {
    SendHttpRequest("signInfo", {this, &NetworkManager::SignPostCallback});
    SendHttpRequest("doLogin", {this, &NetworkManager::LoginPostCallback});
}

void NetworkManager::DataOutSync(AbNative::eErrCode outSyncCode, const std::string&) {
    const std::string number = std::to_string(static_cast<int>(outSyncCode));
    const std::string_view name = NameOf(outSyncCode);
    // A code that has no name is logged by its number.
    Log::Error("DataOutSync  {}", name.empty() ? number : name);
    if (GameScene* battle = GameCore::Instance().scene()) battle->Notify(SceneEvt::LeaveGame);

    // With `UserIdInvalid` the button leads to `vexlablogin_reLogin`, with any other code to
    // `vexlablogin_rePull`. The dialog shows the number under the text in both cases.
    const bool isSessionOver = outSyncCode == AbNative::eErrCode::UserIdInvalid;
    Screens().confirm(CommonTools::FormatLan(isSessionOver ? "Net_Text3" : "Net_Text2") + "\n" + number,
                      {this, isSessionOver ? &NetworkManager::OnReLogin : &NetworkManager::OnOutSyncConfirm});
}

void NetworkManager::OnOutSyncConfirm() {
    Reconnect(AbLoginNative::vexlablogin_rePull);
}

void NetworkManager::OnReLogin() {
    Reconnect(AbLoginNative::vexlablogin_reLogin);
}

void NetworkManager::Reconnect(int (*request)()) {
    AbNative::vexlab_clearWaitingRestartGame();
    // Comes before `AwaitLogin`, which opens the wait view; the other way round, that view would
    // be destroyed too.
    Screens().destroyAllViews();
    AwaitLogin(request);
}

bool NetworkManager::IsReplyDue() const {
    // `IsStarted` is asked first: until the handler has started the answer is false, and
    // `vexlab_isSyncing` is not called.
    return VexlSdkHandler::Instance().IsStarted() &&
           (mIsLoggingIn || !mRequestList.empty() || mPending.IsInFlight() || AbNative::vexlab_isSyncing());
}

}  // namespace vorn
