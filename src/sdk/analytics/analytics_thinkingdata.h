#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "framework/events/event_ids.h"
#include "platform/reporting.h"

namespace vorn {

/// Builds the analytics events. Each has a map of properties that the game fills as things happen, and sends and
/// clears at fixed moments.
class AnalyticsThinkingdata : public Singleton<AnalyticsThinkingdata> {
public:
    // "kq_stage": one level played

    void TrackLevelWithLevel(int level) { level_dic["level_name"] = level; }
    void TrackLevelWithTopLevel(int level) { level_dic["top_level"] = level; }
    /// Pass whether the level is not below the player's current one. It counts only if the map has no value yet.
    void TrackLevelWithFirstTime(bool isNewLevel);
    void TrackLevelWithPassed(bool passed) { level_dic["passed"] = passed; }
    void TractLevelWithBallName(int ballId) { level_dic["ball_name"] = ballId; }
    void TrackLevelWithStar(int stars) { level_dic["star"] = stars; }
    void TrackLevelWithScore(int score) { level_dic["score"] = score; }
    void TrackLevelWithDuration(int seconds) { level_dic["duration"] = seconds; }
    void TrackLevelWithSquareNum(int cells) { level_dic["square_num"] = cells; }
    void TrackLevelWithState(bool won) { level_dic["state"] = won; }
    void TrackLevelWithUseItem(bool used) { level_dic["item_if"] = used; }
    void TrackLevelWithUseCoin(bool paidCoins) { level_dic["ruby_If"] = paidCoins; }
    /// Sends, and starts the prop counts again; the map is kept.
    void TrackLevelDic();
    /// The same, and clears the map.
    void ClearLevelDicAndTract();

    // "kq_item": one prop used

    void TrackUseItemWithLevel(int level) { prop_dic["level_name"] = level; }
    void TrackUseItemWithTopLevel(int level) { prop_dic["top_level"] = level; }
    void TrackUseItemWithUseCoin(bool paidCoins) { prop_dic["ruby_If"] = paidCoins; }
    /// Counts a prop's event towards the level, and sends "kq_item".
    void AnalyticsPropNum(SceneEvt evt);
    /// Sends, and forgets which prop it was and how it was paid.
    void TrackAndRemovePropDic();
    void ClearPropDic() { prop_dic.clear(); }

    /// Sends "kq_login".
    void NormalLogin();
    /// Sends "kq_newlogin".
    void TrackLogin();

    // "kq_signin"

    void TrackSigninWithNormal(bool succeeded) { signin_dic["signin"] = succeeded; }
    void TrackSigninWithRewardVideo(int path) { signin_dic["signin_video"] = path; }
    void TarckSigninDic() { Send("kq_signin", signin_dic); }
    void ClearSignDic() { signin_dic.clear(); }

    // "kq_chest": a star goal's chest

    void TrackChestWithNum(int step) { chest_dic["chest_num"] = step; }
    void TrackChestWithTopLevel(int level) { chest_dic["top_level"] = level; }
    void TrackChestWithRewardvideo(int path) { chest_dic["chest_video"] = path; }
    void TrackChestDicNormal() { Send("kq_chest", chest_dic); }
    void ClearChestDic() { chest_dic.clear(); }
    bool chestNormalFreeCoin = false;

    // "kq_balls": a ball skin won

    void TrackBallWithNum(int ballId) { balls_dic["ball_num"] = ballId; }
    void TrackBallWithTopLevel(int level) { balls_dic["top_level"] = level; }
    void TrackBallDic() { Send("kq_balls", balls_dic); }
    void ClearBallDic() { balls_dic.clear(); }

    // "kq_freecoin": coins given away

    /// 2 for a chest, 3 for an achievement.
    void TrackFreeCoinWithType(int source) { freecoin_dic["coinaction"] = source; }
    void TrackFreeCoinWithNum(int coins) { freecoin_dic["ruby_num"] = coins; }
    void TrackFreeCoinDic() { Send("kq_freecoin", freecoin_dic); }
    void ClearFreeCoinDic() { freecoin_dic.clear(); }

    // "kq_shop" and "kq_shopsuc", which are filled but not sent

    void TrackBuyWithLevel(int level) { buy_dic["level_name"] = level; }
    void TrackBuyWithInLevel(bool inLevel) { buy_dic["levelin_if"] = inLevel; }
    void TrackBuyWithFirstBuy(bool first) { buy_dic["first_pay"] = first; }
    void TrackPayWithLevel(int level) { pay_dic["level_name"] = level; }
    void TrackPayWithFirstBuy(bool first) { pay_dic["first_pay"] = first; }

    // Reports given as "key=value&key=value"

    /// A report of the native libraries becomes an event named after its table, if that is one of theirs. Keys of
    /// the table's earlier reports are sent again.
    void BreakDownTolmi(const std::string& table, std::string_view data);
    /// An ad report record becomes "vorn_ad", whatever its table.
    void BreakDownAdTolmi(const std::string& table, std::string_view data);

private:
    static void Send(const std::string& eventName, const Properties& properties);

    Properties level_dic, prop_dic, signin_dic, chest_dic, balls_dic, freecoin_dic, buy_dic, pay_dic;
    std::map<std::string, Properties> mReportTables;
    /// Uses in this level, by the prop's code less one.
    std::array<int, 6> mPropUses{};
};

}  // namespace vorn
