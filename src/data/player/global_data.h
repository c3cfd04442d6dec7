#pragma once
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/game_record.h"
#include "data/player/server_data.h"
#include "data/rules/ids.h"
#include "framework/events/event_ids.h"
#include "framework/events/subject.h"
#include "framework/modules/module.h"

namespace vorn {

struct ABDataBase;

/// The module that holds all that is known of the player outside a battle: settings, record, identity, and what the
/// server keeps. Changes are announced on `subject` at once and written at the end of the frame.
class GlobalData : public SubModule<GlobalData> {
public:
    /// Reads the settings, and from then on gives labels their texts. The record waits for `LoadData`.
    bool Init() override;
    bool IsInited() const override { return true; }
    void LateUpdate() override;

    Subject<DataEvt> subject;

    /// Set by the session after login, and never stored.
    std::string UserId, UserToken, SceneID, UserName;

    // Settings (settings.cpp). Changing one raises no event.

    static LanType CurrentLan() { return Instance().currentLanType; }
    static bool SoundState() { return Instance().bOpenSound; }
    static bool MusicState() { return Instance().bOpenMusic; }
    static bool UseGoldLine() { return Instance().bUseGoldLine; }
    static const std::string& CurrentBall() { return Instance().currentBall; }
    /// The sprite of the current ball.
    static std::string UseBallName();

    static void SetCurrentLan(LanType language);
    static void SetSoundState(bool on);
    static void SetMusicState(bool on);
    static void SetUseGoldLine(bool on);
    static void SetCurrentBall(std::string id);

    /// The text in the current language; the id itself when there is no such text.
    static std::string LanguageFormat(std::string_view textId);

    // The record as a whole (global_data.cpp)

    /// From the account book when that is on, else from the preferences. A damaged text is kept aside, logged and told
    /// to the player: values that cannot stand are set right and the rest is kept, and a text that is no record at
    /// all gives a fresh one. Online, this device's record is kept aside, and the player told, where it may hold
    /// progress that the account's lacks: one played offline, or one of this account's whose unsent changes went with
    /// a store begun anew. Raises no event.
    static void LoadData() { LoadGameRecord(); }
    static void LoadGameRecord();
    static void SaveGameRecord();
    /// A new player's record, neither kept nor saved.
    static GameRecord CreatNewRecord();
    /// The first record of a new account: this device's own, set right where it must be, when it has one that can be
    /// read, so that what was played offline is kept; else a new player's.
    static GameRecord FirstAccountRecord();
    /// The account book's store on this device was begun anew, or is gone, and with it went whatever it had not sent
    /// yet: at the next load that succeeds, at whatever start, the player is told, and this device's own record is
    /// kept aside if it differs from the account's.
    static void AccountStoreBegunAnew();
    /// The offline "delete my data". Raises no event.
    static void ClearData();

    static const GameRecord& _GameRecord() { return Instance().gameRecord; }
    static void SetGameRecord(GameRecord record) { Instance().gameRecord = std::move(record); }
    /// The one way to change the record, so that it is saved. May nest.
    static void SafeModifyValue(const std::function<void(GameRecord&)>& action);
    /// Fills in the action's `coin` and `items` and hands it to the account book, if that is on.
    static void SendAction(ABDataBase&& action);

    // Questions to the record (progress.cpp). A pointer is null for "none", and lasts until the next change.

    static int Coins() { return _GameRecord().coin; }
    static int Stars();
    /// How many levels have exactly that many stars.
    static int StarsNum(int stars);
    static int GetLevelStar(int level);
    /// The level to play next: one past the last level of the game once all are won.
    static int CurrentLevel();
    static const PropItem* GetProp(std::string_view id);
    /// 0 when there is no entry.
    static int PropCount(std::string_view id);
    static const std::vector<PropItem>& AllProps() { return _GameRecord().propData; }
    static const BuyItem* GetBuyData(std::string_view id);
    static const BuyItem* BuyData(std::string_view id) { return GetBuyData(id); }
    static const std::vector<std::string>& BallData() { return _GameRecord().ballData; }
    static bool OwnsBall(std::string_view id);
    static const AchiItem* GetAchiItem(std::string_view id);
    static const std::vector<AchiItem>& AchiData() { return _GameRecord().achiData; }
    static int BrickNum() { return _GameRecord().BrickNum; }
    static int UsePropNum() { return _GameRecord().UsePropNum; }
    static int BallShootNum() { return _GameRecord().BallShootNum; }
    static int FirstPassNum() { return _GameRecord().FirstPassNum; }
    static int StarAwardStep() { return _GameRecord().StarAwardStep; }

    // Changes of the record (progress.cpp). `bmsg`: report the change to the account book.

    /// Keeps a first result, or one with more stars. A level that would leave a gap is logged and not recorded.
    static void UpdateLevel(int level, int star, int score);
    static void AddCoin(int num, bool bmsg);
    /// The caller has checked the balance.
    static void ReduceCoin(int num, bool bmsg);
    /// `num` may be negative; the count stops at 0.
    static void AddProp(const std::string& id, int num);
    /// Spends from stock, if there is any, and counts a use either way.
    static void ReduceProp(const std::string& id, int num);
    static void AddBall(const std::string& id, bool bmsg);
    static void UpdateAchi(const std::string& achiId, int step);
    static void AddBuyData(const std::string& itemId, int times);
    static void SetBrickNum(int value) { SetCounter(&GameRecord::BrickNum, value); }
    static void SetUsePropNum(int value) { SetCounter(&GameRecord::UsePropNum, value); }
    static void SetBallShootNum(int value) { SetCounter(&GameRecord::BallShootNum, value); }
    static void SetFirstPassNum(int value) { SetCounter(&GameRecord::FirstPassNum, value); }
    static void SetStarAwardStep(int value);
    static void SendSignAction(int day);
    static void SendAchiAction();

    // What the server keeps, held in memory only (server_data.cpp)

    static std::optional<std::string> GetUserData(std::string_view mainKey, std::string_view key);
    static void UpdateUserData(const std::string& mainKey, UserData pair);
    static void UpdateUserData(const std::string& mainKey, std::span<const UserData> pairs);
    /// Replaces all entries.
    static void SaveActivityData(std::vector<ActivityData> entries);
    /// In order of arrival; null when there are none.
    static const std::vector<ActivityData>* GetActivityData(std::string_view activityId);

private:
    friend Singleton;
    GlobalData() = default;

    /// The instance, with its settings marked for writing.
    static GlobalData& ChangeSettings();
    void ReadSettings();
    void WriteSettings() const;
    static void SetCounter(int GameRecord::*counter, int value);

    GameRecord gameRecord;
    bool isDataDirty = false;

    LanType currentLanType = LanType::English;
    bool bOpenSound = true;
    bool bOpenMusic = true;
    bool bUseGoldLine = false;
    std::string currentBall = kFirstBall;
    bool isSettingDataDirty = false;

    std::map<std::string, std::vector<UserData>, std::less<>> mUserData;
    std::map<std::string, std::vector<ActivityData>, std::less<>> mActivityData;
};

}  // namespace vorn
