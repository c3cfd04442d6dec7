#include "data/player/game_record.h"

#include <algorithm>
#include <set>

#include "data/player/player_key.h"
#include "data/rules/common_tools.h"

namespace vorn {
namespace {

/// A list that is null counts as empty.
template <class T>
void ReadList(Fields& fields, std::string_view key, std::vector<T>& list) {
    if (const auto field = fields.Find(key); field && !field->IsNull()) ReadValue(*field, list);
}

template <class T, class Id>
void ReadDistinct(Fields& fields, std::string_view key, std::vector<T>& list, Id idOf) {
    ReadList(fields, key, list);
    std::set<std::string_view> seen;
    for (const T& entry : list) {
        if (!seen.insert(std::invoke(idOf, entry)).second) fields.Find(key)->At(seen.size()).Fail("is listed twice");
    }
}

}  // namespace

void PropItem::Read(Fields& fields) {
    fields("propId", propId);
    fields.Count("ownNum", ownNum);
}

void PropItem::Write(JsonWriter& out) const {
    out("propId", propId);
    out("ownNum", ownNum);
}

void BuyItem::Read(Fields& fields) {
    fields("itemId", itemId);
    fields.Count("buyTimes", buyTimes);
    fields("lastBuyTime", lastBuyTime);
}

void BuyItem::Write(JsonWriter& out) const {
    out("itemId", itemId);
    out("buyTimes", buyTimes);
    out("lastBuyTime", lastBuyTime);
}

void AchiItem::Read(Fields& fields) {
    fields("achiId", achiId);
    fields("step", step);
}

void AchiItem::Write(JsonWriter& out) const {
    out("achiId", achiId);
    out("step", step);
}

GameRecord GameRecord::FromJson(std::string_view json) {
    return CommonTools::Deserialization<GameRecord>(json, PlayerKey::Record);
}

std::string GameRecord::ToJson() const {
    return CommonTools::Serialize(*this);
}

void GameRecord::Read(Fields& fields) {
    fields.Count("coin", coin);
    ReadList(fields, "starData", starData);
    ReadList(fields, "scoreData", scoreData);
    ReadDistinct(fields, "propData", propData, &PropItem::propId);
    ReadDistinct(fields, "buyData", buyData, &BuyItem::itemId);
    ReadDistinct(fields, "ballData", ballData, std::identity());
    ReadList(fields, "achiData", achiData);
    fields.Count("BrickNum", BrickNum);
    fields.Count("UsePropNum", UsePropNum);
    fields.Count("BallShootNum", BallShootNum);
    fields.Count("FirstPassNum", FirstPassNum);
    fields("StarAwardStep", StarAwardStep);

    if (starData.size() != scoreData.size()) fields.Fail("starData and scoreData differ in length");
    const auto odd = std::ranges::find_if(starData, [](int stars) { return stars < 0 || stars > kMaxStars; });
    if (odd != starData.end()) fields.Find("starData")->At(odd - starData.begin()).Fail("expected 0 to 3 stars");
}

void GameRecord::Write(JsonWriter& out) const {
    out("coin", coin);
    out("starData", starData);
    out("scoreData", scoreData);
    out("propData", propData);
    out("buyData", buyData);
    out("ballData", ballData);
    out("achiData", achiData);
    out("BrickNum", BrickNum);
    out("UsePropNum", UsePropNum);
    out("BallShootNum", BallShootNum);
    out("FirstPassNum", FirstPassNum);
    out("StarAwardStep", StarAwardStep);
}

}  // namespace vorn
