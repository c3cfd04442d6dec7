/*
 * Requests ads ahead of need and passes their outcomes on to the game. Init starts the router with
 * the consent it found, subscribes to the router and the player's data, and requests the first
 * ads; Fini takes the subscriptions back. After that the handlers keep the cycle going, as an ad
 * that closes or pays its reward leads to the next request. `clear_ad` holds back interstitials
 * and banners but not rewarded videos.
 */
#include "sdk/ads/ad_manager.h"

#include "data/player/global_data.h"
#include "framework/config/game_config.h"
#include "sdk/ads/sdk_ads_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/consent/pomvi_gdpr_utils.h"
#include "sdk/sdk_helper.h"

namespace vorn {
namespace {

const GameConfig& Ids() {
    return GameConfig::Instance();
}

}  // namespace

bool ADManager::Init() {
    // The router knows of no consent before it has started, so ads always begin non-personalised.
    const bool routerAgreed = SDKAdsManager::GetGDPRAgreedStaus();
    const bool playerAgreed = PomviGDPRUtils::checkIfGDPRAgreedAdStayInformed();
    const bool consent = routerAgreed && playerAgreed;
    SDKAdsManager::Initialize(Ids().ADMOB_APP_ID, Ids().ADMOB_APP_ID, consent);
    // The handlers go in before the first requests below, so that no outcome of those can be
    // missed.
    Listen(true);
    mPlayerData.BindEvt(DataEvt::PropChange, {this, &ADManager::SetClearAD});
    GlobalData::Instance().subject.Register(mPlayerData);

    PreInterstitialAd();
    PreRewardedAd();
    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
    return true;
}

void ADManager::Fini() {
    Listen(false);
    GlobalData::Instance().subject.Unregister(mPlayerData);
}

void ADManager::Listen(bool listen) {
    SDKAdsManager& router = SDKAdsManager::Instance();
    // One table serves both adding and removing, so Fini takes out exactly what Init put in. A new
    // handler needs only a row here.
    const std::pair<AdEvent&, AdEvent::Slot> handlers[] = {
        {router.SDKAdsInterstitialOnAdClosed, {this, &ADManager::HandleOnAdClosed}},
        {router.SDKAdsRewardVideoOnAdLoaded, {this, &ADManager::HandleRewardBasedVideoLoaded}},
        {router.SDKAdsRewardVideoOnAdClosed, {this, &ADManager::HandleRewardBasedVideoClosed}},
        {router.SDKAdsRewardVideoOnAdRewarded, {this, &ADManager::HandleRewardBasedVideoRewarded}}};
    for (const auto& [event, handler] : handlers) listen ? event.Add(handler) : event.Remove(handler);
}

void ADManager::SetClearAD() {
    clear_ad = SDKHelper::IsBuyADFree();
    // The flag only stops later requests and shows, so a banner that is already up has to be
    // hidden here. When the flag is cleared again, nothing is requested at this point.
    if (clear_ad) HideBannerAd();
}

void ADManager::PreInterstitialAd() {
    if (!clear_ad) SDKAdsManager::RequestInterstitialAd(Ids().INTERSTITIAL_ID, Ids().INTERSTITIAL_ID);
}

void ADManager::PreRewardedAd() {
    // There is no test of `clear_ad` here or in ShowRewardedAd: an ad-free player can still watch
    // a video for its reward.
    SDKAdsManager::RequestRewardedVideoAd(Ids().REWARDED_ID, Ids().REWARDED_ID);
}

void ADManager::PreBannerAd() {
    if (clear_ad) return;
    SDKAdsManager::RequestBanner(Ids().BANNER_ID, Ids().BANNER_ID, BannerViewSize::Normal, BannerViewPostion::Bottom);
}

void ADManager::PreCenterBannerAd() {
    if (clear_ad) return;
    SDKAdsManager::RequestBanner(Ids().M_BANNER_ID, Ids().M_BANNER_ID, BannerViewSize::MediumRectangle,
                                 BannerViewPostion::Center);
}

void ADManager::ShowInterstitialAd(const AdContext& context) {
    if (clear_ad) return;
    // The show call follows whether or not an ad was ready, so the router also hears of shows that
    // find nothing loaded.
    if (!SDKAdsManager::IsInterstitialReady()) PreInterstitialAd();
    SDKAdsManager::ShowInterstitialAd(context);
}

void ADManager::ShowRewardedAd(const AdContext& context) {
    if (!SDKAdsManager::IsRewardedVideoReady()) PreRewardedAd();
    SDKAdsManager::ShowRewardedVideoAd(context);
}

void ADManager::ShowBannerAd(const AdContext& context) {
    if (clear_ad) return;
    if (!SDKAdsManager::IsBannerReady()) PreBannerAd();
    SDKAdsManager::ShowBannerView(context);
}

void ADManager::HideBannerAd() {
    SDKAdsManager::HiddenBannerView();
}

void ADManager::HandleOnAdClosed() {
    // The game is told before the next request goes out, so its reaction to the closed ad comes
    // first.
    mOutcomes.Notify(SDKEvent::InterstitialOnAdClosed);
    PreInterstitialAd();
}

void ADManager::HandleRewardBasedVideoLoaded() {
    mOutcomes.Notify(SDKEvent::RewardBasedVideoLoaded);
}

void ADManager::HandleRewardBasedVideoClosed() {
    mOutcomes.Notify(SDKEvent::RewardVideoOnAdClosed);
    PreRewardedAd();
}

void ADManager::HandleRewardBasedVideoRewarded() {
    mOutcomes.Notify(SDKEvent::RewardVideoOnAdRewarded);
    // A video that is both rewarded and closed asks for its successor twice, here and in
    // HandleRewardBasedVideoClosed.
    PreRewardedAd();
}

}  // namespace vorn
