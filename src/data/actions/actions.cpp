/*
 * Turns each action into JSON members. An override first lets `ABDataBase` write the shared
 * members and then adds its own, so "coin" and "items" lead in every action. The surrounding
 * braces come from `JsonWriter`, and the strings used as keys are part of the format that is sent.
 */
#include "data/actions/actions.h"

#include "data/json_writer.h"

namespace vorn {

// An action with nothing set here gives `"coin":0,"items":[]`: the members are written even when
// empty.
void ABDataBase::Write(JsonWriter& out) const {
    out("coin", coin);
    out("items", items);
}

void ABAddCoinData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("diffCount", diffCount);
}

// Carries both the change and the full lists after it, so "star" is one level's gain while "stars"
// covers all levels.
void ABLevelChangeData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("level", level);
    out("star", star);
    out("score", score);
    out("stars", stars);
    out("scores", scores);
}

// Entries of "allAchi" become objects through `AchiItem::Write`; "ballData" is a plain list of
// strings.
void ABUnLockAchiData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("achiId", achiId);
    out("step", step);
    out("allAchi", allAchi);
    out("ballData", ballData);
}

void ABSignData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("signday", signday);
    out("ballData", ballData);
}

void ABAchiStatisticsData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("BrickNum", BrickNum);
    out("UsePropNum", UsePropNum);
    out("BallShootNum", BallShootNum);
    out("FirstPassNum", FirstPassNum);
}

void ABStarRewardData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("rewardStep", rewardStep);
}

// "buyData" is the whole list of purchases, not just the entry of "shopItemId".
void ABBuyItemData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("shopItemId", shopItemId);
    out("buyData", buyData);
}

void ABUseItemData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("itemId", itemId);
    out("useNum", useNum);
}

void ABUnLockBallData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("ballId", ballId);
    out("allBall", allBall);
}

void ABDoubleAwardData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("type", type);
    out("awardKey", awardKey);
}

void ABAddRewardData::Write(JsonWriter& out) const {
    ABDataBase::Write(out);
    out("activityCode", activityCode);
}

}  // namespace vorn
