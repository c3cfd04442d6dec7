/*
 * Defines the messages that report a change of the player's record. Each type pairs a name from
 * `Getkey` with the members that its `Write` puts out, and both are virtual, so a sender can
 * handle any action through `ABDataBase`. Single values and ids are copied into the action, while
 * lists are spans over the vectors of the `GameRecord` passed in. An action must therefore be
 * built after the record has changed and written before it changes again.
 */
#pragma once
#include <span>
#include <string>
#include <utility>

#include "data/player/game_record.h"

namespace vorn {

/// A change of the record as the account book hears of it. It only looks at the record's lists, so it is made and
/// sent in one go: `GlobalData::SendAction(ABAddRewardData(code))`.
struct ABDataBase {
    // No constructor here sets these two, so they stay 0 and empty unless someone fills them in
    // after construction.
    int coin = 0;
    std::span<const PropItem> items;

    // Lets an action be destroyed through a pointer to the base.
    virtual ~ABDataBase() = default;
    // The name of the action. `Write` does not put it out, so a sender has to pass it on
    // separately.
    virtual const char* Getkey() const = 0;
    virtual void Write(JsonWriter& out) const;
};

struct ABAddCoinData : ABDataBase {
    int diffCount;  ///< negative for coins spent

    // Explicit, like the other constructors with one parameter, so that a bare number never turns
    // into an action by itself.
    explicit ABAddCoinData(int change) : diffCount(change) {}
    const char* Getkey() const override { return "addCoin"; }
    void Write(JsonWriter& out) const override;
};

/// Sent for every result, also one that changed nothing.
struct ABLevelChangeData : ABDataBase {
    int level;  ///< counted from 0
    int star;   ///< what the record gained
    int score;  ///< likewise; may be negative
    std::span<const int> stars;
    std::span<const int> scores;

    // With `index` 3 the level's own entries are `stars[3]` and `scores[3]`. The spans point into
    // the record's vectors: adding a level afterwards may move the storage and leave them
    // dangling.
    ABLevelChangeData(int index, int starGain, int scoreGain, const GameRecord& record)
        : level(index), star(starGain), score(scoreGain), stars(record.starData), scores(record.scoreData) {}
    const char* Getkey() const override { return "levelChange"; }
    void Write(JsonWriter& out) const override;
};

// Sends the full lists of achievements and balls along with the one step that was claimed.
struct ABUnLockAchiData : ABDataBase {
    std::string achiId;
    int step;
    std::span<const AchiItem> allAchi;
    std::span<const std::string> ballData;

    ABUnLockAchiData(std::string id, int claimed, const GameRecord& record)
        : achiId(std::move(id)), step(claimed), allAchi(record.achiData), ballData(record.ballData) {}
    const char* Getkey() const override { return "unLockAchi"; }
    void Write(JsonWriter& out) const override;
};

// The balls are sent along with the day, as a view of the record's list.
struct ABSignData : ABDataBase {
    int signday;
    std::span<const std::string> ballData;

    ABSignData(int day, const GameRecord& record) : signday(day), ballData(record.ballData) {}
    const char* Getkey() const override { return "sign"; }
    void Write(JsonWriter& out) const override;
};

// The four totals are copied, not viewed, so they keep the values from the moment of construction
// even if the record counts on. They are totals, not increases.
struct ABAchiStatisticsData : ABDataBase {
    int BrickNum;
    int UsePropNum;
    int BallShootNum;
    int FirstPassNum;

    explicit ABAchiStatisticsData(const GameRecord& record)
        : BrickNum(record.BrickNum),
          UsePropNum(record.UsePropNum),
          BallShootNum(record.BallShootNum),
          FirstPassNum(record.FirstPassNum) {}
    const char* Getkey() const override { return "achiStatistics"; }
    void Write(JsonWriter& out) const override;
};

// Carries the step alone, so it needs no record.
struct ABStarRewardData : ABDataBase {
    int rewardStep;  ///< the new step

    explicit ABStarRewardData(int step) : rewardStep(step) {}
    const char* Getkey() const override { return "getstarreward"; }
    void Write(JsonWriter& out) const override;
};

// The id is owned by the action, but `buyData` looks into the record and must not outlive its
// list.
struct ABBuyItemData : ABDataBase {
    std::string shopItemId;
    std::span<const BuyItem> buyData;

    ABBuyItemData(std::string id, const GameRecord& record) : shopItemId(std::move(id)), buyData(record.buyData) {}
    const char* Getkey() const override { return "buyItem"; }
    void Write(JsonWriter& out) const override;
};

// Reports the id and the number used, not the count that is left.
struct ABUseItemData : ABDataBase {
    std::string itemId;
    int useNum;

    ABUseItemData(std::string id, int num) : itemId(std::move(id)), useNum(num) {}
    const char* Getkey() const override { return "useItem"; }
    void Write(JsonWriter& out) const override;
};

// `allBall` views the same list that other actions send as "ballData"; only the key differs.
struct ABUnLockBallData : ABDataBase {
    std::string ballId;
    std::span<const std::string> allBall;

    ABUnLockBallData(std::string id, const GameRecord& record) : ballId(std::move(id)), allBall(record.ballData) {}
    const char* Getkey() const override { return "unLockBall"; }
    void Write(JsonWriter& out) const override;
};

/// An extra award for a video watched.
struct ABDoubleAwardData : ABDataBase {
    // These numbers are written out as "type" and decide how `awardKey` is read: `(kStarChest, 3)`
    // means star step 3, `(kSignIn, 3)` means day 3.
    static constexpr int kStarChest = 1;
    static constexpr int kSignIn = 2;

    int type;
    int awardKey;  ///< the star step that was granted, or the sign-in day

    ABDoubleAwardData(int source, int key) : type(source), awardKey(key) {}
    const char* Getkey() const override { return "doubleAward"; }
    void Write(JsonWriter& out) const override;
};

/// A gift code was accepted.
struct ABAddRewardData : ABDataBase {
    std::string activityCode;

    // Takes the code by value and moves it in, so a temporary string costs no copy.
    explicit ABAddRewardData(std::string code) : activityCode(std::move(code)) {}
    const char* Getkey() const override { return "doActivityCode"; }
    void Write(JsonWriter& out) const override;
};

}  // namespace vorn
