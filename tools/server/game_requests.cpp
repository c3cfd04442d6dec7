#include "server/game_requests.h"

#include <algorithm>
#include <limits>

#include "server/protocol.h"

namespace vorn::server {
namespace {

using nlohmann::json;

constexpr const char* kSignTimes = "signTimes";
constexpr const char* kLastSignTime = "lastSignTime";
constexpr const char* kLastVideoTime = "lastVideoTime";
constexpr const char* kGiftPackState = "giftPackState";
constexpr const char* kOpenGiftTime = "openGiftTime";
constexpr int64_t kNoOfferYet = -1;

enum class GiftCodeState { Accepted, Unknown, AlreadyUsed, Expired, NotYetValid, UsedUp };

json Pair(const char* key, const std::string& value) {
    return {{"key", key}, {"value", value}};
}

/// The UTC day, counted from 1970, of the time stored under `key`.
int64_t StoredDay(const Call& call, const char* key) {
    return call.store.Value(call.user, key) / kDayMilliseconds;
}

/// Whether the UTC day of the time stored under `key` is over.
bool IsNewDay(const Call& call, const char* key) {
    return call.now / kDayMilliseconds > StoredDay(call, key);
}

json SignInfo(const Call& call) {
    return {{kSignTimes, call.store.Value(call.user, kSignTimes)},
            {kLastSignTime, call.store.Value(call.user, kLastSignTime)}};
}

/// The day that the game shows as signed last. Its table has 91 days, and after the last of them its last week repeats.
int64_t ShownSignDay(int64_t signTimes) {
    constexpr int64_t kTableDays = 91;
    constexpr int64_t kRepeatedDays = 7;
    return signTimes >= kTableDays ? signTimes - kRepeatedDays : signTimes;
}

/// Signs the day after the last one, once a UTC day. The game grants the day's award on success, so every other sign is
/// refused: also the day signed last, asked for again, which another device of the account may have signed. A game
/// that missed its answer asks again under the same request id, and hears that answer again.
json DoSign(const Call& call) {
    const int day = call.Integer<int>("signIndex");
    if (day < 1) throw Refusal(Code::ClientErr, "no such day");
    const int64_t signTimes = call.store.Value(call.user, kSignTimes);
    const int64_t today = call.now / kDayMilliseconds;
    // A player who never signed has no day signed, not the first day of 1970.
    const int64_t lastDay = signTimes == 0 ? std::numeric_limits<int64_t>::min() : StoredDay(call, kLastSignTime);
    if (today < lastDay) throw Refusal(Code::ClientErr, "the clock stands before the last sign");
    if (today == lastDay) throw Refusal(Code::ClientErr, "today is signed already");
    if (day != ShownSignDay(signTimes) + 1) throw Refusal(Code::ClientErr, "not the next day to sign");
    call.store.SetValue(call.user, kSignTimes, day);
    call.store.SetValue(call.user, kLastSignTime, call.now);
    return SignInfo(call);
}

json SignVideo(const Call& call) {
    return Pair("signVideo", IsNewDay(call, kLastVideoTime) ? "1" : "0");
}

json DoVideo(const Call& call) {
    if (call.body.at("key") != "signVideo") throw Refusal(Code::ClientErr, "no such video");
    call.store.SetValue(call.user, kLastVideoTime, call.now);
    return SignVideo(call);
}

json DoLogin(const Call& call) {
    auto bank = call.store.Query("SELECT step, coins FROM coin_banks WHERE user = ?", call.user);
    const bool hasBank = bank.executeStep();
    const json activityData = {
        Pair("pigRankStep", hasBank ? bank.getColumn(0).getString() : "-1"),
        Pair("pigCollectCoin", hasBank ? bank.getColumn(1).getString() : "0"),
        Pair(kGiftPackState, std::to_string(call.store.Value(call.user, kGiftPackState, kNoOfferYet))),
        Pair(kOpenGiftTime, std::to_string(call.store.Value(call.user, kOpenGiftTime)))};
    return {{"videos", json::array({SignVideo(call)})}, {"activityData", activityData}};
}

json ActivityList(const Call& call) {
    return call.catalog.Activities(call.now);
}

json SaveEvaluation(const Call& call) {
    const int stars = call.Integer<int>("starCount");
    if (stars < 1 || stars > 5) return false;
    call.store.Run("REPLACE INTO ratings VALUES (?, ?, ?, ?, ?)", call.user, stars,
                   call.body.at("text").get<std::string>(), call.Integer<int>("MAXLevelIndex"),
                   call.Integer<int>("currentLan"));
    return true;
}

json HadSaveEvaluation(const Call& call) {
    return call.store.Query("SELECT 1 FROM ratings WHERE user = ?", call.user).executeStep();
}

GiftCodeState CheckGiftCode(const Call& call, const std::string& code, const GiftCode* gift) {
    if (!gift) return GiftCodeState::Unknown;
    auto uses = call.store.Query("SELECT count(*), total(user = ?) FROM redemptions WHERE code = ?", call.user, code);
    uses.executeStep();
    if (uses.getColumn(1).getInt() > 0) return GiftCodeState::AlreadyUsed;
    if (call.now >= gift->valid.close) return GiftCodeState::Expired;
    if (call.now < gift->valid.open) return GiftCodeState::NotYetValid;
    return uses.getColumn(0).getInt64() < gift->maxUses ? GiftCodeState::Accepted : GiftCodeState::UsedUp;
}

json ActivityCode(const Call& call) {
    const std::string code = Catalog::Normalized(call.body.at("GiftKey"));
    const GiftCode* gift = call.catalog.FindGiftCode(code);
    const GiftCodeState state = CheckGiftCode(call, code, gift);
    if (state != GiftCodeState::Accepted) return {{"state", state}, {"reward", json::array()}};
    call.store.Run("INSERT INTO redemptions VALUES (?, ?)", code, call.user);
    return {{"state", state}, {"reward", gift->reward}};
}

json SavePigRankData(const Call& call) {
    call.store.Run("REPLACE INTO coin_banks VALUES (?, ?, ?)", call.user,
                   call.body.at("pigRankStep").get<std::string>(), call.Integer<int>("pigCollectCoin"));
    return true;
}

json GiftStateParameter(const Call& call) {
    const json& event = call.body.at("curGiftState");
    if (event != "curGiftState" && event != "buyGiftState") throw Refusal(Code::ClientErr, "no such gift state");
    const int64_t offer = std::max<int64_t>(call.store.Value(call.user, kGiftPackState), 1);
    call.store.SetValue(call.user, kGiftPackState, event == "buyGiftState" ? offer + 1 : offer);
    return true;
}

json SaveGiftTime(const Call& call) {
    call.store.SetValue(call.user, kOpenGiftTime, call.now);
    return Pair(kOpenGiftTime, std::to_string(call.now));
}

}  // namespace

const std::map<std::string, Handler>& GameRequests() {
    static const std::map<std::string, Handler> requests = {
        {"signInfo", SignInfo},
        {"doSign", DoSign},
        {"doVideo", DoVideo},
        {"doLogin", DoLogin},
        {"activityList", ActivityList},
        {"saveEvaluation", SaveEvaluation},
        {"hadSaveEvluation", HadSaveEvaluation},
        {"activityCode", ActivityCode},
        {"savePigRankData", SavePigRankData},
        {"giftStateParameter", GiftStateParameter},
        {"saveGiftTimePram", SaveGiftTime},
    };
    return requests;
}

}  // namespace vorn::server
