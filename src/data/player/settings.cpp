/*
 * Loads, changes and stores the player's settings, and looks up texts in the chosen language. The
 * setters go through `ChangeSettings`, which marks the settings as changed, and `WriteSettings`
 * puts them all into the preference store. The language must be set through `SetCurrentLan`, since
 * the font has to follow it.
 */
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/ports.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/render/text/font.h"
#include "engine/storage/prefs.h"

namespace vorn {
namespace {

// Only a stored 1 is on; `otherwise` is the fallback handed to the store.
bool ReadSwitch(const char* key, bool otherwise) {
    return Prefs::Instance().GetInt(key, otherwise ? 1 : 0) == 1;
}

/// The same Chinese character is drawn differently in each of these.
const char* FontLanguage(LanType language) {
    if (language == LanType::Japanese) return "ja";
    if (language == LanType::Korean) return "ko";
    // Languages without a case of their own, such as English, also take "zh".
    return language == LanType::Chinese_Traditional ? "zh-Hant" : "zh";
}

}  // namespace

// The values already in the members serve as defaults for the three switches.
void GlobalData::ReadSettings() {
    bOpenSound = ReadSwitch(PlayerKey::Sound, bOpenSound);
    bOpenMusic = ReadSwitch(PlayerKey::Music, bOpenMusic);
    bUseGoldLine = ReadSwitch(PlayerKey::UseGoldLine, bUseGoldLine);

    // The fallback -1 is no `LanType`, so a profile without a choice enters the branch below, as
    // does a stored number outside 0 to 11.
    SetCurrentLan(static_cast<LanType>(Prefs::Instance().GetInt(PlayerKey::Curlan, -1)));
    if (!IsLanguage(currentLanType)) {
        SetCurrentLan(CommonTools::DefaultLan(DataPorts::Instance().deviceLanguage()));
        // Stored at once, so the next start reads this choice and does not ask the device again.
        Prefs::Instance().SetInt(PlayerKey::Curlan, static_cast<int>(currentLanType));
    }

    const std::string ball = Prefs::Instance().GetString(PlayerKey::Curball);
    // An id that the ball table lacks is ignored, and the current ball stays.
    if (TableManager::GetRecord<Record_Ball>(ball)) currentBall = ball;
}

void GlobalData::WriteSettings() const {
    Prefs::Instance().SetInt(PlayerKey::Sound, bOpenSound ? 1 : 0);
    Prefs::Instance().SetInt(PlayerKey::Music, bOpenMusic ? 1 : 0);
    Prefs::Instance().SetInt(PlayerKey::UseGoldLine, bUseGoldLine ? 1 : 0);
    Prefs::Instance().SetInt(PlayerKey::Curlan, static_cast<int>(currentLanType));
    Prefs::Instance().SetString(PlayerKey::Curball, currentBall);
}

// Returns the instance so that a setter can mark and assign in one expression.
GlobalData& GlobalData::ChangeSettings() {
    Instance().isSettingDataDirty = true;
    return Instance();
}

void GlobalData::SetCurrentLan(LanType language) {
    ChangeSettings().currentLanType = language;
    Font::Instance().SetLanguage(FontLanguage(language));
}

void GlobalData::SetSoundState(bool on) {
    ChangeSettings().bOpenSound = on;
}

void GlobalData::SetMusicState(bool on) {
    ChangeSettings().bOpenMusic = on;
}

void GlobalData::SetUseGoldLine(bool on) {
    ChangeSettings().bUseGoldLine = on;
}

void GlobalData::SetCurrentBall(std::string id) {
    ChangeSettings().currentBall = std::move(id);
}

// Gives the icon of the current ball from the prop table, where the skins are listed too.
std::string GlobalData::UseBallName() {
    return CommonTools::PropIcon(CurrentBall());
}

// Falls back to the id both when the row is missing and when it has no text for the current
// language.
std::string GlobalData::LanguageFormat(std::string_view textId) {
    const auto* row = TableManager::GetRecord<Record_Language>(textId);
    const std::string* text = row ? row->In(CurrentLan()) : nullptr;
    return text ? *text : std::string(textId);
}

}  // namespace vorn
