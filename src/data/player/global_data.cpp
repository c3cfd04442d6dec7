#include "data/player/global_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "data/actions/actions.h"
#include "data/player/player_key.h"
#include "data/ports.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/core/log.h"
#include "engine/core/notice.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/label.h"
#include "framework/config/game_config.h"

namespace vorn {
namespace {

constexpr int kStarterProps = 2;

bool UsesAccountBook() {
    return GameConfig::Instance().bUseAccountBook;
}

/// Under the first free key of `prefix`; see `Prefs::KeepAside`.
Prefs::KeptAside KeepAsideOnce(const std::string& text, std::string_view prefix = PlayerKey::DamagedRecord) {
    return Prefs::Instance().KeepAside(prefix, text);
}

/// The log has every value; the player is told, in their own language, which parts of the record were set right.
void TellRepaired(const Repairs& repairs, const std::string& copy) {
    std::vector<std::string> parts;
    for (const auto& [part, detail] : repairs) {
        Log::Error("The saved progress was set right: {}.", detail);
        if (!part) continue;
        std::string named = CommonTools::FormatLan(*part);
        if (std::ranges::find(parts, named) == parts.end()) parts.push_back(std::move(named));
    }
    Log::Error("The saved progress as it was is kept as \"{}\".", copy);
    if (parts.empty()) return;
    Notices::Instance().Post("Part of your saved progress was damaged and has been set right: {0}. A copy was kept.",
                             {fmt::format("{}", fmt::join(parts, CommonTools::FormatLan(", ")))});
}

/// What the record is read against. A table that could not be read bounds nothing, so that it costs no progress.
RecordBounds TheGame() {
    return {.levels = TableManager::GetTable<Table_Level>()->m_DataList.size(),
            .starChests = TableManager::GetTable<Table_StarAward>()->m_DataList.size()};
}

/// The record as this device stores it. A number stored in its place is no record either: it is read as its text,
/// and so kept.
std::string DevicesRecord() {
    return Prefs::Instance().GetAsText(PlayerKey::Record);
}

/// A record as it was read, and whether it is not what was stored (set right, begun anew or taken from elsewhere),
/// and so must be stored.
struct Loaded {
    GameRecord record;
    bool needsStoring = false;
};

/// The record in `text`; the player is told of what was set right. Throws `DataError` for a text that is no record
/// at all.
Loaded Read(const std::string& text) {
    Repairs repairs;
    GameRecord record = GameRecord::FromJson(text, &repairs, TheGame());
    if (!repairs.empty()) TellRepaired(repairs, KeepAsideOnce(text).key);
    return {std::move(record), !repairs.empty()};
}

/// A new game in place of `text`, which is kept aside.
Loaded StartOver(const std::string& text, const DataError& error) {
    Log::Error("The saved progress is damaged ({}). It is kept as \"{}\".", error.what(), KeepAsideOnce(text).key);
    Notices::Instance().Post("Your saved progress could not be read. A copy was kept, and a new game begins.");
    return {GlobalData::CreatNewRecord(), true};
}

/// A text that is no record at all is set aside for a new one; in one that is, what is damaged is set right.
Loaded ReadOrStartOver(const std::string& text) {
    if (text.empty()) return {GlobalData::CreatNewRecord()};
    try {
        return Read(text);
    } catch (const DataError& error) {
        return StartOver(text, error);
    }
}

/// This device's record in place of the server's copy, which is kept aside. Until the server has taken the device's
/// record, each start meets the same copy, and the player is told of it only the first time.
void TellOwnInPlaceOf(const std::string& servers, const DataError& error) {
    const Prefs::KeptAside copy = KeepAsideOnce(servers);
    Log::Error(
        "The server's copy of the progress is damaged ({}). It is kept as \"{}\", and this device's record is "
        "sent in its place.",
        error.what(), copy.key);
    if (!copy.wasKeptBefore) {
        Notices::Instance().Post(
            "The copy of your progress on the server could not be read. Your progress on this device is kept and sent "
            "to the server.");
    }
}

/// The account book's copy, which may be the server's, when it can be read. One that cannot gives way to this
/// device's own record, which is then stored, and so sent to set the server's copy right; only when this device has
/// none that can be read does a new game begin.
Loaded ReadServersOrOwn(const std::string& servers) {
    if (servers.empty()) return {GlobalData::CreatNewRecord()};
    try {
        return Read(servers);
    } catch (const DataError& error) {
        const std::string own = DevicesRecord();
        if (own.empty() || own == servers) return StartOver(servers, error);
        try {
            Loaded loaded = Read(own);
            TellOwnInPlaceOf(servers, error);
            return {std::move(loaded.record), true};
        } catch (const DataError& ownError) {
            Log::Error("This device's own record cannot take the place of the server's ({}). It is kept as \"{}\".",
                       ownError.what(), KeepAsideOnce(own).key);
            return StartOver(servers, error);
        }
    }
}

/// The writer of the record that this device stores now.
std::string ThisWriter() {
    return UsesAccountBook() ? "account " + GlobalData::Instance().UserId : "offline";
}

bool HoldsSameProgress(const std::string& text, const GameRecord& record) {
    try {
        return GameRecord::FromJson(text, nullptr, TheGame()) == record;
    } catch (const DataError&) {
        return false;
    }
}

/// Whether `text` is a record at all, set right or not.
bool IsRecord(const std::string& text) {
    try {
        GameRecord::FromJson(text, nullptr, TheGame());
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// Who wrote the record that this device stores; see `PlayerKey::RecordWriter`.
std::string DevicesWriter() {
    return Prefs::Instance().GetString(PlayerKey::RecordWriter);
}

bool IsWrittenByAnAccount() {
    return DevicesWriter().starts_with("account ");
}

bool IsAccountStoreRenewed() {
    return Prefs::Instance().GetInt(PlayerKey::AccountStoreRenewed) != 0;
}

void TellOfARenewedStore() {
    Notices::Instance().Post(
        "The account data on this device could not be read. It was kept aside, and your progress is taken from the "
        "server.");
}

/// Keeps this device's record aside before the account's takes its place, where it may hold what the account lacks:
/// one played offline, or one of this account's whose unsent changes went with a store begun anew. One of this
/// account's that is merely older than another device's holds nothing of the kind, nor does another account's,
/// which that account holds. The player is told once of offline play kept aside; of a store begun anew, which
/// covers the rest, `TellOfARenewedStore` tells.
void KeepDevicesProgressAside(const GameRecord& accounts) {
    const std::string own = DevicesRecord();
    const bool isPlayedOffline = !IsWrittenByAnAccount();
    const bool mayHoldMore = isPlayedOffline || (IsAccountStoreRenewed() && DevicesWriter() == ThisWriter());
    if (own.empty() || !mayHoldMore || HoldsSameProgress(own, accounts)) return;
    if (!IsRecord(own)) {
        // Nothing of it could be played, and it is kept as any damaged record is.
        Log::Error("This device's record, which gave way to the account's, is damaged. It is kept as \"{}\".",
                   KeepAsideOnce(own).key);
        return;
    }
    const Prefs::KeptAside copy = KeepAsideOnce(own, PlayerKey::SetAsideRecord);
    Log::Warning("This device's record ({}) gave way to the account's. It is kept as \"{}\".",
                 isPlayedOffline ? "played offline" : "with changes that were not sent", copy.key);
    if (!isPlayedOffline || copy.wasKeptBefore || IsAccountStoreRenewed()) return;
    Notices::Instance().Post(
        "Your account already has progress, and you play that from now on. What you played on this device while "
        "offline was kept aside.");
}

}  // namespace

bool GlobalData::Init() {
    ReadSettings();
    TextSource::Instance().lookUp = LanguageFormat;
    return true;
}

void GlobalData::LateUpdate() {
    if (std::exchange(isDataDirty, false)) SaveGameRecord();
    if (std::exchange(isSettingDataDirty, false)) WriteSettings();
}

void GlobalData::LoadGameRecord() {
    Loaded loaded = UsesAccountBook() ? ReadServersOrOwn(DataPorts::Instance().accountBook.loadRecord())
                                      : ReadOrStartOver(DevicesRecord());
    if (UsesAccountBook()) {
        if (IsAccountStoreRenewed()) TellOfARenewedStore();
        KeepDevicesProgressAside(loaded.record);
        Prefs::Instance().DeleteKey(PlayerKey::AccountStoreRenewed);
        // So that the device holds the account's record, named as such, from now on.
        const bool isDevicesAlready = DevicesWriter() == ThisWriter() && DevicesRecord() == loaded.record.ToJson();
        loaded.needsStoring = loaded.needsStoring || !isDevicesAlready;
    }
    SetGameRecord(std::move(loaded.record));
    // Stored set right or anew, so that the next start neither tells of it again nor meets the damage; the copy
    // stays.
    if (loaded.needsStoring) Instance().isDataDirty = true;
}

void GlobalData::SaveGameRecord() {
    const std::string json = _GameRecord().ToJson();
    Prefs::Instance().SetString(PlayerKey::Record, json);
    Prefs::Instance().SetString(PlayerKey::RecordWriter, ThisWriter());
    if (UsesAccountBook()) DataPorts::Instance().accountBook.saveRecord(json);
}

GameRecord GlobalData::CreatNewRecord() {
    GameRecord record;
    record.ballData.emplace_back(kFirstBall);
    for (const char* id : {PropId::Boom, PropId::Addball, PropId::Shield, PropId::SubOne}) {
        record.propData.push_back({id, kStarterProps});
    }
    DataPorts::Instance().analytics.newPlayer();
    return record;
}

GameRecord GlobalData::FirstAccountRecord() {
    const std::string own = DevicesRecord();
    // Another account's record is that account's, which it holds; but when this device's store is gone, a record of
    // an account may be all that is left of this one.
    if (own.empty() || (IsWrittenByAnAccount() && !IsAccountStoreRenewed())) return CreatNewRecord();
    try {
        return Read(own).record;
    } catch (const DataError& error) {
        return StartOver(own, error).record;
    }
}

void GlobalData::AccountStoreBegunAnew() {
    Prefs::Instance().SetInt(PlayerKey::AccountStoreRenewed, 1);
    // Before the login goes on, so that a crash or a failed login cannot lose what it must keep.
    Prefs::Instance().Commit();
}

void GlobalData::ClearData() {
    SetGameRecord(CreatNewRecord());
    SaveGameRecord();
    Instance().bUseGoldLine = false;
    Instance().currentBall = kFirstBall;
    Prefs::Instance().SetInt(PlayerKey::SignTimes, 0);
    Prefs::Instance().SetFloat(PlayerKey::LastSignTimes, 0);
    Prefs::Instance().SetInt(PlayerKey::UseGoldLine, 0);
    Prefs::Instance().SetString(PlayerKey::Curball, kFirstBall);
    Prefs::Instance().DeleteKey(PlayerKey::OpenBalls);
}

void GlobalData::SafeModifyValue(const std::function<void(GameRecord&)>& action) {
    action(Instance().gameRecord);
    Instance().isDataDirty = true;
}

void GlobalData::SendAction(ABDataBase&& action) {
    if (!UsesAccountBook()) return;
    action.coin = Coins();
    action.items = AllProps();
    DataPorts::Instance().accountBook.sendAction(action.Getkey(), CommonTools::Serialize(action));
}

}  // namespace vorn
