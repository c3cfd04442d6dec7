/*
 * Requests and shows the ads, applies the user's consent and sends the reports. A request passes a
 * series of checks, then loads an ad whose listener leads to the handlers in admob_callbacks.cpp;
 * those clear the loading state and may call the request methods again. Showing an interstitial or
 * rewarded video that is not ready reports the fact and starts a load for a later attempt. Consent
 * is static state, so it can be set before the manager exists, and it is read afresh for each
 * request.
 */
#include "sdk/ads/pomvi_admob_manager.h"

#include "engine/core/log.h"
#include "sdk/ads/pomvi_thread_dispatcher.h"
#include "sdk/analytics/analytics_thinkingdata.h"

namespace vorn {
namespace {

constexpr int kMediationType = 1;

/// Each network wants it in a form of its own.
void ApplyMediationConsent(bool agreed) {
    using enum MediationNetwork;
    // The same answer takes different shapes. For a refusal, Vungle gets 2, Tapjoy gets "0" and
    // Chartboost gets true, since its flag is inverted.
    const std::pair<MediationNetwork, ConsentArguments> calls[] = {
        {EngineVendor, {agreed}}, {Vungle, {agreed ? 1 : 2, "1.0.0"}}, {IronSource, {agreed}}, {AppLovin, {agreed}},
        {Chartboost, {!agreed}},  {Tapjoy, {agreed ? "1" : "0"}}};
    for (const auto& [network, arguments] : calls) {
        // A network for which no setter is found is skipped.
        if (const ConsentSetter setter = MobileAds::Instance().FindConsentSetter(network)) setter(arguments);
    }
}

}  // namespace

void POMVIAdmobManager::Initialize(const std::string& appid, bool isAgreedGDPRPolicy) {
    // Consent comes ahead of the early returns, so a repeated call or one without an application
    // id still updates it. It also has to be in place before MobileAds is initialised below.
    ApplyMediationConsent(isAgreedGDPRPolicy);
    SetGDPRAgreedStaus(isAgreedGDPRPolicy);
    if (appid.empty()) return Log::Warning("POMVIAdmobManager Initialize error: please input correct adUnitId");
    if (Instance()) return;
    Log::Info("Initialize admobManager");
    MakeInstance();
    MobileAds::Instance().Initialize(appid);
}

void POMVIAdmobManager::SetGDPRAgreedStaus(bool isAgreed) {
    Log::Info("POMVIAdmobManager SetGDPRAgreedStaus: {}", isAgreed ? "True" : "False");
    sConsent->isAgreeGDPR = isAgreed;
    JavaSide::Instance().setAdmobConsentStatus(isAgreed);
}

void POMVIAdmobManager::OnCreate() {
    // The dispatcher has to exist before any ad is loaded, because RunOnMainThread drops what is
    // posted without one.
    POMVIThreadDispatcher::Initialize();
    mTestDevice = JavaSide::Instance().getTestDevice();
}

void POMVIAdmobManager::OnStart() {
    // From here on rewardVideo is set, so onNetWorkAviable may request a video even if none has
    // been asked for yet.
    MakeRewardVideo();
    JavaSide::Instance().registeredNetWorkChangeReceiver(kObjectName);
}

void POMVIAdmobManager::OnDestroy() {
    // Ads may hold nodes, which must not be destroyed while the scene is freeing others.
    interstitial = mShownInterstitial = nullptr;
    rewardVideo = nullptr;
    bannerView = nullptr;
}

AdRequest POMVIAdmobManager::FreshRequest() {
    AdRequest request;
    // "npa" set to "1" is the SDK's extra for non-personalised ads. A change of consent affects
    // the next load, not ads already held.
    if (!GetGDPRAgreedStaus()) request.extras["npa"] = "1";
    return request;
}

void POMVIAdmobManager::MakeRewardVideo() {
    // The object is made once and reused for later loads, whereas each interstitial load gets a
    // new one.
    if (!rewardVideo) rewardVideo = MobileAds::Instance().MakeRewardedVideo(RewardVideoListener());
}

void POMVIAdmobManager::RequestInterstitialAd(const std::string& adUnitId, bool isRetry) {
    AdSlot& slot = mInterstitial;
    NoteRequestCall(slot);
    // Counted before the checks, so a refused call moves the counter as well.
    slot.CountAttempt(isRetry);
    if (!CheckUnitId("RequestInterstitialAd", adUnitId)) return;
    if (IsInterstitialReady()) return Refuse(slot, AdAction::RefusedLoaded, "RequestInterstitialAd warning: is loaded");
    if (slot.isLoading) return Refuse(slot, AdAction::RefusedLoading, "RequestInterstitialAd warning: is loading");

    // Drops the previous interstitial unless mShownInterstitial still holds it, as it does while
    // that ad is on screen.
    interstitial = MobileAds::Instance().MakeInterstitial(InterstitialListener());
    interstitial->Load(adUnitId, FreshRequest());
    // The callbacks of Load wait in the dispatcher, so for a request made on the main thread none
    // is handled before this line.
    NoteLoadStart(slot, adUnitId);
}

void POMVIAdmobManager::RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) {
    AdSlot& slot = mRewardVideo;
    NoteRequestCall(slot);
    if (!CheckUnitId("RequestRewardedVideoAd", adUnitId)) return;
    if (IsRewardedVideoReady())
        return Refuse(slot, AdAction::RefusedLoaded, "RequestRewardedVideoAd warning: is loaded");
    // A video that has opened and not yet closed blocks new loads. The refusal is reported under
    // the same action as an already loaded video; only the message differs.
    if (isRewardVideoOccupied) {
        return Refuse(slot, AdAction::RefusedLoaded, "RequestRewardedVideoAd error: reward video is occupied");
    }
    if (slot.isLoading) return Refuse(slot, AdAction::RefusedLoading, "RequestRewardedVideoAd warning: is loading");

    MakeRewardVideo();
    // Counted once the checks have passed, so a refused call leaves the number of retries as it
    // was.
    slot.CountAttempt(isRetry);
    rewardVideo->Load(adUnitId, FreshRequest());
    NoteLoadStart(slot, adUnitId);
}

void POMVIAdmobManager::RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion) {
    // Stored ahead of the checks, because onNetWorkAviable later requests the banner with this id.
    mBanner.adUnitId = adUnitId;
    NoteRequestCall(mBanner);
    if (!CheckUnitId("RequestBanner", adUnitId)) return;
    if (mBanner.isLoading) return Refuse(mBanner, AdAction::RefusedLoading, "RequestBanner warning:banner is loading");

    bannerView = nullptr;  // off the screen before the next one is made
    bannerView = MobileAds::Instance().MakeBanner(size, postion, BannerListener());
    bannerView->Load(adUnitId, FreshRequest());
    // The flag may still be true from the banner just replaced; the new one is not ready until its
    // own loaded callback.
    isBannerAdLoaded = false;
    NoteLoadStart(mBanner, adUnitId);
}

bool POMVIAdmobManager::ShowInterstitialAd(const AdContext& context) {
    NoteShowCall(mInterstitial, context);
    if (IsInterstitialReady()) {
        // Shares ownership, so a request made during the show can replace interstitial without
        // destroying the ad on screen.
        mShownInterstitial = interstitial;
        interstitial->Show();
        return true;
    }
    Report(mInterstitial, AdAction::NothingToShow);
    // Prepares for a later call; this show is not resumed when the load finishes, and the caller
    // is told false.
    RequestInterstitialAd(mInterstitial.adUnitId, false);
    return false;
}

bool POMVIAdmobManager::ShowRewardedVideoAd(const AdContext& context) {
    NoteShowCall(mRewardVideo, context);
    if (IsRewardedVideoReady()) {
        isRewardVideoOccupied = false;
        rewardVideo->Show();
        return true;
    }
    Report(mRewardVideo, AdAction::NothingToShow);
    RequestRewardedVideoAd(mRewardVideo.adUnitId, false);
    return false;
}

void POMVIAdmobManager::ShowBannerView(const AdContext& context) {
    NoteShowCall(mBanner, context);
    if (IsBannerReady()) return bannerView->Show();
    // Unlike the other show methods, this one does not start a load.
    Report(mBanner, AdAction::NothingToShow);
}

void POMVIAdmobManager::HiddenBannerView() {
    if (bannerView) bannerView->Hide();
}

void POMVIAdmobManager::ShowMediationTestSuite(const std::string& appid) {
    MobileAds::Instance().ShowMediationTestSuite(
        appid, [](const AdEventArgs&) { Log::Info("HandleMediationTestSuiteDismissed event received"); });
}

void POMVIAdmobManager::ReportRewardVideoBtnAvailable(bool available) {
    Report(mRewardVideo, available ? AdAction::ButtonAvailable : AdAction::ButtonUnavailable);
}

void POMVIAdmobManager::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "onNetWorkAviable") onNetWorkAviable(text);
    if (method == "handleGetBannerMaxY") Log::Info("handleGetBannerMaxY: {}", text);
}

void POMVIAdmobManager::onNetWorkAviable(const std::string& networkType) {
    Log::Info("POMVIAdmobManager onNetWorkAviable networkType:{}", networkType);
    // Only an ad object that is held but not loaded is asked for again. If its load is still
    // running, the request method refuses the call.
    if (interstitial && !IsInterstitialReady()) RequestInterstitialAd(mInterstitial.adUnitId, false);
    if (rewardVideo && !IsRewardedVideoReady()) RequestRewardedVideoAd(mRewardVideo.adUnitId, false);
    if (bannerView && !isBannerAdLoaded)
        RequestBanner(mBanner.adUnitId, BannerViewSize::Normal, BannerViewPostion::Bottom);
}

void POMVIAdmobManager::ReportData(const AdSlot& slot, AdAction action, const std::string& adapter) {
    // The record is built once, so the Java side and the analytics receive identical text.
    const std::string record = AdReport::Text(slot, action, {adapter, AdReport::SourceCode(adapter), kMediationType});
    JavaSide::Instance().reportData(TableName(), record);
    AnalyticsThinkingdata::Instance().BreakDownAdTolmi(TableName(), record);
}

}  // namespace vorn
