/*
 * Turns collected properties into named events and passes them to `SDKManager`. The level and prop
 * maps outlive a send, so what is not erased or overwritten goes out again with the next event.
 * Using a prop feeds both: it updates the level's counts and sends an event of its own. Reports
 * that arrive as text are split into pairs first.
 */
#include "sdk/analytics/analytics_thinkingdata.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "sdk/sdk_manager.h"

namespace vorn {
namespace {

/// In the order of their codes, from 1.
constexpr std::array kProps{SceneEvt::PropMissile, SceneEvt::PropClearLine1, SceneEvt::PropAddBall,
                            SceneEvt::PropRebound, SceneEvt::PropBackRound,  SceneEvt::PropClearLine3};

constexpr std::string_view kReportTables[] = {"vorn_an_ab",        "vorn_an_core", "vorn_an_http", "vorn_an_httperror",
                                              "vorn_an_mvc",       "vornios_ab",   "vornios_core", "vornios_http",
                                              "vornios_httperror", "vornios_mvc"};

/// "=" and "&" both just end a token, and a last token without a partner is dropped.
std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view data) {
    // Starts with one empty token so that `back()` is valid from the first letter. "a=1&b=2" gives
    // a, 1, b, 2 and so two pairs; "a=&b=2" keeps an empty value for a. A value with "=" in it
    // shifts the pairs after it.
    std::vector<std::string> tokens(1);
    for (const char letter : data) {
        if (letter == '=' || letter == '&') {
            tokens.emplace_back();
        } else {
            tokens.back() += letter;
        }
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) pairs.emplace_back(tokens[i], tokens[i + 1]);
    return pairs;
}

}  // namespace

void AnalyticsThinkingdata::Send(const std::string& eventName, const Properties& properties) {
    SDKManager::Instance().Track(eventName, properties);
}

void AnalyticsThinkingdata::TrackLevelWithFirstTime(bool isNewLevel) {
    // Tested before the assignment below creates the key. A second call for the same map therefore
    // writes false, even for a new level, until `ClearLevelDicAndTract` empties it.
    const bool firstTime = isNewLevel && !level_dic.contains("first_time");
    level_dic["first_time"] = firstTime;
}

void AnalyticsThinkingdata::TrackLevelDic() {
    Send("kq_stage", level_dic);
    // Only the counters restart; "item_" values already in the map stay until a new use overwrites
    // them or the map is cleared.
    mPropUses = {};
}

void AnalyticsThinkingdata::ClearLevelDicAndTract() {
    TrackLevelDic();
    level_dic.clear();
}

void AnalyticsThinkingdata::AnalyticsPropNum(SceneEvt evt) {
    if (const auto prop = std::ranges::find(kProps, evt); prop != kProps.end()) {
        // The code is the position in `kProps` plus one, so reordering that list changes the
        // codes, and `mPropUses` needs a place for each. A second `PropAddBall` in a level has
        // code 3 and sets "item_3" to 2.
        const int code = static_cast<int>(prop - kProps.begin()) + 1;
        const int uses = ++mPropUses[code - 1];
        Prefs::Instance().SetInt("useNum", uses);
        level_dic[fmt::format("item_{}", code)] = uses;
        prop_dic["item_if"] = code;
    }
    // Reached for other events too; "kq_item" then goes out without a new "item_if".
    TrackAndRemovePropDic();
}

void AnalyticsThinkingdata::TrackAndRemovePropDic() {
    Send("kq_item", prop_dic);
    // The level properties stay for the next prop; only what describes this one use is removed.
    prop_dic.erase("item_if");
    prop_dic.erase("ruby_If");
}

void AnalyticsThinkingdata::NormalLogin() {
    Send("kq_login", {{"login", 1}});
}

void AnalyticsThinkingdata::TrackLogin() {
    Send("kq_newlogin", {{"firstLogin", 1}});
}

void AnalyticsThinkingdata::BreakDownTolmi(const std::string& table, std::string_view data) {
    if (std::ranges::count(kReportTables, table) == 0) return;
    // The table's map is kept between reports: "a=1" followed by "b=2" sends both a and b the
    // second time, and a repeated key takes the newer value.
    Properties& properties = mReportTables[table];
    for (const auto& [key, value] : SplitPairs(data)) properties[key] = value;
    Send(table, properties);
}

void AnalyticsThinkingdata::BreakDownAdTolmi(const std::string&, std::string_view data) {
    Properties vorn_ad;
    // The map is new for each record, so nothing carries over. An empty value is sent as the
    // number 0, others as text.
    for (const auto& [key, value] : SplitPairs(data)) vorn_ad[key] = value.empty() ? PropertyValue(0) : value;
    Send("vorn_ad", vorn_ad);
}

}  // namespace vorn
