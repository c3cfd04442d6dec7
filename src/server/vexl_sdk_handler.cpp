/*
 * Connects the game to the Vexl libraries for core, HTTP, account login and account book. onStart
 * installs them with this handler as their listener, onUpdate drives them, and onAppQuit takes
 * them down. What they report back is passed on to NetworkManager, GlobalData and the analytics. A
 * lost or renewed account store is noted through GlobalData on two ways: by a missing file at
 * start, and by the account book's own report.
 */
#include "server/vexl_sdk_handler.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/ports.h"
#include "data/rules/common_tools.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/config/game_config.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "server/native/http_native.h"
#include "server/network_manager.h"

namespace vorn {
namespace {

using namespace Vexl;

constexpr int kMaxHandles = 100;

// Without a profile folder the store lives in memory only, and NoteAStoreThatIsGone then has no
// file to miss.
std::string AccountBookFile() {
    const auto& profile = Device::Instance().profileFolder;
    return profile.empty() ? ":memory:" : (profile / "account-book.db").string();
}

struct ThirdPartyLogin {
    std::string token;
    void Write(JsonWriter& out) const { out("token", token); }
};

/// The pairs of a report, "key=value" joined by "&".
std::map<std::string, std::string, std::less<>> PairsOf(std::string_view data) {
    std::map<std::string, std::string, std::less<>> pairs;
    while (!data.empty()) {
        const std::string_view pair = data.substr(0, data.find('&'));
        // The 1 is for the '&', which the last pair lacks, hence the min: "a=1&b=2" loses 4
        // characters and leaves "b=2", then loses 3 and ends the loop.
        data.remove_prefix(std::min(data.size(), pair.size() + 1));
        const size_t equals = pair.find('=');
        // Only the first '=' splits, so "a=b=c" gives a the value "b=c". A piece without '=' is
        // skipped, and of a repeated key the first value stays.
        if (equals != std::string_view::npos) pairs.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

void ConnectAccountBook() {
    DataPorts::Instance().accountBook = {AbLoginNative::vexlablogin_saveStringRecord,
                                         AbLoginNative::vexlablogin_loadStringRecord, AbNative::vexlab_httpAb};
}

}  // namespace

void VexlSdkHandler::onStart(const std::string& deviceID) {
    if (IsStarted()) return;
    // This has to look before setStorageFile passes the path on, since a file found afterwards
    // could be a new one.
    NoteAStoreThatIsGone();
    EMgrState = EManagerState::MgrState_Inited;
    MainRecvQueue = CoreNative::vexlcore_getMainRecvQueue();
    CoreNative::vexlcore_init("vorn", *this, kMaxHandles);

    HttpNative::vexlhttp_install();
    // Set once for all posts, as the bodies that NetworkManager sends are JSON.
    HttpNative::vexlhttp_addHeader(HttpNative::EHttpType::HTTP_POST, "Content-Type", "application/json");

    const GameConfig& config = GameConfig::Instance();
    AbLoginNative::vexlablogin_install(*this, false);
    AbLoginNative::vexlablogin_setStorageFile(AccountBookFile());
    AbLoginNative::vexlablogin_setSyncUrl(config._baseLoginUrl(), config._baseGameUrl(), "qztvorn");
    AbLoginNative::vexlablogin_setNecessaryHeaders(config._gameId(), "gp", deviceID);
    AbNative::vexlab_install(*this);
    ConnectAccountBook();
}

// The number is the library's own return value; who logged in, or that it failed, comes through
// AfterLoginSuc or AfterLoginFail.
int VexlSdkHandler::quicklogin() {
    return AbLoginNative::vexlablogin_quickLogin();
}

void VexlSdkHandler::onUpdate() {
    if (IsStarted()) CoreNative::vexlcore_tick(0);
}

void VexlSdkHandler::onAppPause(bool isPause) {
    if (IsStarted()) isPause ? CoreNative::vexlcore_pause() : CoreNative::vexlcore_resume();
}

// The core was initialised before the modules that were installed after it, so it is destroyed
// after them.
void VexlSdkHandler::onAppQuit() {
    if (!IsStarted()) return;
    AbLoginNative::vexlablogin_uninstalls();
    AbNative::vexlab_uninstalls();
    HttpNative::vexlhttp_uninstalls();
    CoreNative::vexlcore_destroy();
    EMgrState = EManagerState::MgrState_Uninited;
}

void VexlSdkHandler::OnReportTolmi(const std::string& table, const std::string& data) {
    Log::Info("=== Tolmi, table = {}, data = {}", table, data);
    // Account book reports are read here first, and then go to the analytics like those of other
    // tables.
    if (table.ends_with("_an_ab")) OnAccountBookReport(data);
    AnalyticsThinkingdata::Instance().BreakDownTolmi(table, data);
}

/// A store gone from a profile whose record an account wrote took with it whatever it had not sent.
void VexlSdkHandler::NoteAStoreThatIsGone() {
    const std::string file = AccountBookFile();
    std::error_code unknown;
    // For a file that is merely absent, exists gives false and no error. An error means that the
    // disk could not be asked, and then the store is not declared gone.
    if (file == ":memory:" || std::filesystem::exists(file, unknown) || unknown) return;
    // With no record written by an account, a missing file is no loss, as at a first start.
    if (!Prefs::Instance().GetString(PlayerKey::RecordWriter).starts_with("account ")) return;
    Log::Error("The account's store on this device, {}, is gone; a new one begins.", file);
    GlobalData::AccountStoreBegunAnew();
}

/// The account book's callbacks carry no reasons; its reports do, and come before the results they explain.
void VexlSdkHandler::OnAccountBookReport(const std::string& data) {
    const auto pairs = PairsOf(data);
    // An absent key reads as an empty text, which matches none of the words compared below.
    const auto value = [&pairs](std::string_view key) {
        const auto found = pairs.find(key);
        return found == pairs.end() ? std::string() : found->second;
    };
    // Each login report sets this anew: "event=login&cause=store" makes it true, and a later login
    // report with another cause, or none, makes it false. Reports of other events leave it alone.
    if (value("event") == "login") mLoginFailedOnStore = value("cause") == "store";
    if (value("event") != "store" || value("result") != "renewed") return;
    Log::Error("The account's store on this device could not be read ({}). It is kept as {}, and a new one begins.",
               value("damage"), value("keptAs"));
    // The player hears of it once the account's record has been taken.
    GlobalData::AccountStoreBegunAnew();
}

// Ends in the same DataOutSync as HttpRequestBase::ShowError, which passes an empty token.
void VexlSdkHandler::OnOutSync(AbNative::eErrCode outSyncCode, const std::string& outSyncToken) {
    NetworkManager::Instance().DataOutSync(outSyncCode, outSyncToken);
}

std::string VexlSdkHandler::AsInitAbRecord() {
    return GlobalData::FirstAccountRecord().ToJson();
}

void VexlSdkHandler::AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene, int) {
    NetworkManager::Instance().LoginResult(true, userId, token, scene);
}

// Shares LoginResult with the success case; the first argument tells them apart, and token and
// scene are empty.
void VexlSdkHandler::AfterLoginFail(const std::string& userId) {
    NetworkManager::Instance().LoginResult(false, userId, "", "");
}

// Answers within the call, with the token from the game's configuration as {"token":"..."}; the
// argument is not used.
void VexlSdkHandler::Login3rd(int) {
    AbLoginNative::vexlablogin_afterGet3rdLoginData(
        CommonTools::Serialize(ThirdPartyLogin{GameConfig::Instance().thirdPartyToken}));
}

// The answer is a constant, so it is the same for whichever account asks.
void VexlSdkHandler::FetchUserInfo3rd(int) {
    AbLoginNative::vexlablogin_afterFetch3rdUserInfo(
        R"({"id":"other_id_111", "name":"other_name_111", "AvatarImageUrl":"url"})");
}

}  // namespace vorn
