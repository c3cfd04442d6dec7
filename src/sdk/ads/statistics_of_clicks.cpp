/*
 * Keeps click counters in the preferences and turns them into ad requests to `SDKManager`. One
 * click raises all the counters together, but only the interstitial's is set back, so the banner
 * count keeps growing. The caller reads a count and passes it in; the methods that decide do not
 * read the preferences themselves.
 */
#include "sdk/ads/statistics_of_clicks.h"

#include "engine/storage/prefs.h"
#include "framework/events/ui_events.h"
#include "sdk/sdk_manager.h"

namespace vorn {
namespace {

constexpr std::string_view kClickNum = "clickNum";
constexpr std::string_view kBannerNum = "bannerNum";
constexpr std::string_view kClassicNum = "classicNum";

constexpr int kClicksBeforeBanners = 15;

struct InterstitialRule {
    int fromLevel;
    int clicks;
};
// One met rule is enough. Levels 16 to 40 need 3 clicks, and from 41 on 2 will do: level 41 with 2
// clicks fails the first rule but meets the second. Below 16 no count suffices.
constexpr InterstitialRule kInterstitialRules[] = {{16, 3}, {41, 2}};

}  // namespace

void StatisticsOfClicks::AddClicksNum() {
    Prefs& prefs = Prefs::Instance();
    for (const std::string_view key : {kClickNum, kBannerNum, kClassicNum}) prefs.SetInt(key, prefs.GetInt(key) + 1);
}

int StatisticsOfClicks::GetClickNum() const {
    return Prefs::Instance().GetInt(kClickNum);
}

int StatisticsOfClicks::GetShowBannerNum() const {
    return Prefs::Instance().GetInt(kBannerNum);
}

void StatisticsOfClicks::ClearClickNum() {
    Prefs::Instance().SetInt(kClickNum, 0);
}

void StatisticsOfClicks::IsNum(int level, int clickCount) {
    const auto isMet = [&](const InterstitialRule& rule) {
        return level >= rule.fromLevel && clickCount >= rule.clicks;
    };
    if (std::ranges::none_of(kInterstitialRules, isMet)) return;
    // Cleared before the show and whatever comes of it, so the next interstitial needs a full set
    // of clicks again.
    ClearClickNum();
    ShowAD(level);
}

void StatisticsOfClicks::ShowAD(int level) {
    SDKManager::Instance().ShowInterstitialAd(0, level, 0, 0);
}

void StatisticsOfClicks::ShowBottomBannerAD(int count) {
    // The limit is inclusive: 14 clicks ask for nothing, 15 do.
    if (count >= kClicksBeforeBanners) SDKManager::Instance().PreBottomBannerAd();
}

void StatisticsOfClicks::ShowCenterBannerAD(int count) {
    if (count >= kClicksBeforeBanners) SDKManager::Instance().PreCenterBannerAd();
}

void StatisticsOfClicks::StatisticsButtonClick() {
    UIEvents::Instance().Notify(UIEvt::StatisticsOfAD);
}

}  // namespace vorn
