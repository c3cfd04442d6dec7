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

/// Under the first free key. The same text met again, as after a start that saved nothing, is kept once.
std::string SetAside(const std::string& damaged) {
    for (int number = 1;; ++number) {
        std::string key = PlayerKey::DamagedRecord + std::to_string(number);
        if (!Prefs::Instance().HasKey(key)) Prefs::Instance().SetString(key, damaged);
        if (Prefs::Instance().GetString(key) == damaged) return key;
    }
}

/// The log has every value; the player is told, in their own language, which parts of the record were set right.
void TellRepaired(const Repairs& repairs, const std::string& copy) {
    std::vector<std::string> parts;
    for (const auto& [part, detail] : repairs) {
        Log::Error("The saved progress was set right: {}.", detail);
        const std::string named = CommonTools::FormatLan(part);
        if (std::ranges::find(parts, named) == parts.end()) parts.push_back(named);
    }
    Log::Error("The saved progress as it was is kept as \"{}\".", copy);
    Notices::Instance().Post("Part of your saved progress was damaged and has been set right: {0}. A copy was kept.",
                             {fmt::format("{}", fmt::join(parts, CommonTools::FormatLan(", ")))});
}

/// What the record is read against. A table that could not be read bounds nothing, so that it costs no progress.
RecordBounds TheGame() {
    return {.levels = TableManager::GetTable<Table_Level>()->m_DataList.size(),
            .starChests = TableManager::GetTable<Table_StarAward>()->m_DataList.size()};
}

/// The record as stored. A number stored in its place is no record either: it is read as its text, and so kept.
std::string StoredRecord() {
    if (UsesAccountBook()) return DataPorts::Instance().accountBook.loadRecord();
    return Prefs::Instance().GetAsText(PlayerKey::Record);
}

/// A text that is no record at all is set aside for a new one; in one that is, what is damaged is set right.
/// `changed` says that the record is not what was stored.
GameRecord ReadOrStartOver(const std::string& text, bool& changed) {
    try {
        if (text.empty()) return GlobalData::CreatNewRecord();
        Repairs repairs;
        GameRecord record = GameRecord::FromJson(text, &repairs, TheGame());
        if (!repairs.empty()) TellRepaired(repairs, SetAside(text));
        changed = !repairs.empty();
        return record;
    } catch (const DataError& error) {
        Log::Error("The saved progress is damaged ({}). It is kept as \"{}\".", error.what(), SetAside(text));
        Notices::Instance().Post("Your saved progress could not be read. A copy was kept, and a new game begins.");
    }
    changed = true;
    return GlobalData::CreatNewRecord();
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
    bool changed = false;
    SetGameRecord(ReadOrStartOver(StoredRecord(), changed));
    // Stored set right or anew, so that the next start neither tells of it again nor meets the damage; the copy
    // stays.
    if (changed) Instance().isDataDirty = true;
}

void GlobalData::SaveGameRecord() {
    const std::string json = _GameRecord().ToJson();
    Prefs::Instance().SetString(PlayerKey::Record, json);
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
