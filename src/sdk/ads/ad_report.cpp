/*
 * Builds the text of one ad report, a line of key=value pairs, from an ad slot, an action and the
 * source that served the ad. Text fills the fields through small helpers that read the slot as it
 * stands, so a caller must report before it overwrites a stamp whose age it wants. SourceCode is a
 * separate lookup that turns a mediation adapter's class name into a number.
 */
#include "sdk/ads/ad_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "framework/config/game_config.h"
#include "platform/java_side.h"

namespace vorn::AdReport {
namespace {

/// The classes whose names depend on the deployment are in `GameConfig::adSourceClasses`.
constexpr std::pair<std::string_view, int> kSourceCodes[] = {
    {"com.google.ads.mediation.admob.AdMobAdapter", 1},
    {"com.pomvi.ad.Interstitial.AdxAds", 2},
    {"com.google.ads.mediation.ironsource.IronSourceAdapter", 4},
    {"com.google.ads.mediation.ironsource.IronSourceRewardedAdapter", 4},
    {"com.vungle.mediation.VungleAdapter", 5},
    {"com.applovin.mediation.ApplovinAdapter", 6},
    {"com.google.ads.mediation.facebook.FacebookAdapter", 7},
    {"com.mopub.mobileads.dfp.adapters.MoPubAdapter", 8},
    {"com.google.ads.mediation.chartboost.ChartboostAdapter", 9},
    {"WMRewardVideoCustomEvent", 10},
    {"WMInterstitialCustomEvent", 10},
    {"com.jirbo.adcolony.AdColonyAdapter", 11},
    {"com.google.ads.mediation.tapjoy.TapjoyAdapter", 12},
    {"com.aiming.mdt.sdk.ad.interstitialAd.adapter.AdmobInterstitialAdapter", 15},
    {"com.aiming.mdt.sdk.ad.videoad.adapter.AdmobVideoAdapter", 15},
};

bool IsTracked(const AdSlot& slot) {
    // For these two scenes Text gives no elapsed time and a fixed load state, whatever their slots
    // hold.
    return slot.scene != AdScene::Native && slot.scene != AdScene::StaticInterstitial;
}

int LoadState(const AdSlot& slot) {
    return slot.isLoading ? 1 : 2;
}

int Failure(const AdSlot& slot, AdAction action) {
    // The network is asked at the time of the report. A failed load gives 4 if it is reachable and
    // 2 if not; a show that found nothing gives 1 during a load and 2 otherwise.
    if (action == AdAction::LoadFailed) return JavaSide::Instance().IsNetworkReachable() ? 4 : 2;
    return action == AdAction::NothingToShow ? LoadState(slot) : 0;
}

int64_t ElapsedSeconds(const AdSlot& slot, AdAction action, int64_t now) {
    int64_t since = 0;
    if (action == AdAction::RequestCalled) since = slot.lastCallRequestTime;
    if (action == AdAction::ShowCalled) since = slot.lastCallShowTime;
    if (action == AdAction::Loaded || action == AdAction::LoadFailed) since = slot.requestTime;
    // A stamp of zero means that there was no earlier call, and without this test the whole Unix
    // time would be reported. With a last request call at 1000, a report at 1030 gives 30, and the
    // very first gives 0.
    return IsTracked(slot) && since != 0 ? now - since : 0;
}

bool BelongsToShow(AdAction action) {
    using enum AdAction;
    // The slot keeps the context of its latest show. Requests and loads are left out, so that they
    // are not credited to that show.
    constexpr std::array kSteps{ShowCalled, NothingToShow, Opened, Started, Clicked, Rewarded, Closed};
    return std::ranges::count(kSteps, action) > 0;
}

}  // namespace

int64_t Now() {
    // Rounds to the nearest second instead of cutting off: 1600 gives 2 and 1400 gives 1.
    return std::llrint(static_cast<double>(Time::UnixMs()) / 1000);
}

int SourceCode(const std::string& adapterClassName) {
    // The built-in names win over the configured ones, and a name found in neither gives 0.
    for (const auto& [name, code] : kSourceCodes) {
        if (name == adapterClassName) return code;
    }
    const auto& further = GameConfig::Instance().adSourceClasses;
    return further.contains(adapterClassName) ? further.at(adapterClassName) : 0;
}

std::string Text(const AdSlot& slot, AdAction action, const AdSource& source) {
    // Read once, so that both time fields and the elapsed seconds agree within a record.
    const int64_t now = Now();
    const AdContext context = BelongsToShow(action) ? slot.context : AdContext{};
    const int loadState = IsTracked(slot) ? LoadState(slot) : 2;
    // The placeholders are numbered and {0} is used twice, so a new argument belongs at the end or
    // the numbers after it shift. Scene and action are written as their enum values, so reordering
    // those enums changes what the records say.
    return fmt::format(
        "uptime2={0}&player_time={0}&scene={1}&action={2}&ad_source={3}&commercial=1&failure={4}&remove_ads=0"
        "&reserve1={5}&reserve2={6}&reserve3={7}&reserve4=1.3.5"
        "&scene1={8}&cid={9}&completion={10}&retry_show={11}&mediation_type={12}",
        now, static_cast<int>(slot.scene), static_cast<int>(action), source.code, Failure(slot, action),
        ElapsedSeconds(slot, action, now), action == AdAction::NothingToShow ? loadState : 0, source.adapter,
        context.scene1, context.cid, context.completion, context.retry_show, source.mediationType);
}

}  // namespace vorn::AdReport
