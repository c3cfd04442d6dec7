#include "ui/sign/sign_book.h"

#include <cmath>

#include "data/actions/actions.h"
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"
#include "engine/storage/prefs.h"
#include "framework/config/game_config.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "server/network_manager.h"
#include "server/requests/http_respond.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

constexpr int mMaxSignDay = 91;
constexpr char kVideos[] = "videos";
constexpr char kSignVideo[] = "signVideo";

bool IsOnline() {
    return GameConfig::Instance()._bUseAccountBook();
}

SignProgress ProgressOf(int count, int64_t lastSigntime, int64_t currenttime) {
    const int signDay = count >= mMaxSignDay ? count - kDaysInWeek : count;
    return {signDay, CommonTools::IsLaterDate(currenttime, lastSigntime) ? signDay + 1 : 0};
}

/// A float holds today's milliseconds only to about two minutes, and the nearest one may lie across midnight.
float AsFloatOfSameDate(int64_t ms) {
    const auto nearest = static_cast<float>(ms);
    const int64_t held = CommonTools::DayNumber(static_cast<int64_t>(nearest));
    if (held > CommonTools::DayNumber(ms)) return std::nextafter(nearest, -INFINITY);
    if (held < CommonTools::DayNumber(ms)) return std::nextafter(nearest, INFINITY);
    return nearest;
}

/// The day that a "doSign" asked for.
struct SignedDay {
    int signIndex = 0;
    void Read(Fields& fields) { fields.Require("signIndex", signIndex); }
};

void GrantAndShow(int day, std::string Record_Sign::*award) {
    const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(day));
    if (!row) return;
    CommonTools::DispenseAward(row->*award, false);
    UIManager::OpenUI<UINormalRewardPanel>(CommonTools::AnalysisAward(row->*award));
}

void PayForSigning(int day) {
    GrantAndShow(day, &Record_Sign::Award);
    GlobalData::SendSignAction(day);
}

void SignLocally(int day) {
    Prefs::Instance().SetInt(PlayerKey::SignTimes, day);
    Prefs::Instance().SetFloat(PlayerKey::LastSignTimes, AsFloatOfSameDate(CommonTools::LocalNow()));
    PayForSigning(day);
    GlobalData::Instance().subject.Notify(DataEvt::SignState);
}

}  // namespace

std::optional<SignProgress> SignBook::Progress() {
    if (!IsOnline()) {
        const Prefs& prefs = Prefs::Instance();
        return ProgressOf(prefs.GetInt(PlayerKey::SignTimes),
                          static_cast<int64_t>(prefs.GetFloat(PlayerKey::LastSignTimes)), CommonTools::LocalNow());
    }
    const auto lastSigntime = GlobalData::GetUserData("Sign", "lastsigntime");
    if (!lastSigntime) return std::nullopt;
    SignProgress progress = ProgressOf(TypeExtend::ToInt(GlobalData::GetUserData("Sign", "signtimes").value_or("0")),
                                       TypeExtend::ToInt64(*lastSigntime), CommonTools::ServerNow());
    // While a sign waits for the server, the next day waits too: the server signs that one on its own clock, and
    // would refuse a second on the same day.
    if (NetworkManager::Instance().IsPending("doSign")) progress.cansignDay = 0;
    return progress;
}

void SignBook::Sign(int day, Callback<> onSigned) {
    if (!IsOnline()) {
        SignLocally(day);
        onSigned();
        return;
    }
    // Ahead of the server's word, so that the day is not signed again while the request waits for the server; its
    // answer brings the server's own.
    GlobalData::UpdateUserData("Sign", UserData{"signtimes", std::to_string(day)});
    GlobalData::UpdateUserData("Sign", UserData{"lastsigntime", std::to_string(CommonTools::ServerNow())});
    HttpRequestSign request;
    request.signIndex = day;
    // Owned by the screen that waits, so that an answer which finds it gone is known to be nobody's to show.
    if (Trackable* screen = onSigned.Owner()) {
        request.callback = {screen,
                            [onSigned = std::move(onSigned)](bool, const std::string&, int64_t) { onSigned(); }};
    }
    NetworkManager::Instance().SendHttpRequest("doSign", request);
}

void SignBook::OnSignAnswer(const PendingAnswer& answer) {
    const auto info = ReadPayload<HttpRespondSignInfo>(answer.data, "doSign");
    // The sign-in event belongs to an opening of the view.
    if (answer.isWatched) AnalyticsThinkingdata::Instance().TrackSigninWithNormal(info.has_value());
    if (!info) return Log::Error("签到失败");
    const auto day = ReadReply<SignedDay>(answer.body, "doSign");
    if (day && std::exchange(mPaidSignTime, info->lastSignTime) != info->lastSignTime) PayForSigning(day->signIndex);
    NetworkManager::Instance().SignPostCallback(true, answer.data, answer.serverTime);
}

bool SignBook::CanTakeExtra() {
    return GlobalData::GetUserData(kVideos, kSignVideo) == "1";
}

void SignBook::GrantExtra(int day) {
    if (day <= 0) return;
    // Ahead of the server's word, so that the extra is not offered again in the meantime.
    GlobalData::UpdateUserData(kVideos, UserData{kSignVideo, "0"});
    NetworkManager& session = NetworkManager::Instance();
    HttpRequestVideo request;
    request.key = kSignVideo;
    // Its answer goes to `NetworkManager::VideoPostCallback`, at whatever start it comes.
    session.SendHttpRequest("doVideo", request);

    GrantAndShow(day, &Record_Sign::ExtAward);
    GlobalData::SendAction(ABDoubleAwardData(ABDoubleAwardData::kSignIn, day));
}

}  // namespace vorn
