/*
 * Turns the mobile-ads SDK's callbacks into main-thread work for interstitials, rewarded videos
 * and banners. Each listener wraps its handlers with OnMainThread, so they run in a dispatcher
 * update and not on whichever thread the SDK calls from. A typical handler raises the public
 * event, updates the slot's flags, then logs and reports the step; some also request the next ad,
 * whose callbacks come back to the same handlers. Rewarded videos share hasRewarded and hasClosed,
 * which put the reward event ahead of the close event when the two callbacks arrive in the
 * opposite order.
 */
#include "engine/core/log.h"
#include "sdk/ads/pomvi_admob_manager.h"
#include "sdk/ads/pomvi_thread_dispatcher.h"

namespace vorn {
namespace {

using Admob = POMVIAdmobManager;

/// How long the close of a video is held back for a reward that may still be on its way.
constexpr float kLateRewardSeconds = 0.5f;

}  // namespace

AdListener::Call POMVIAdmobManager::OnMainThread(void (Admob::*handler)(const AdEventArgs&)) {
    return [callback = Callback<const AdEventArgs&>(this, handler)](const AdEventArgs& args) {
        // The arguments are captured by value, because the reference may be dead by the time the
        // update runs the action. Even a callback made on the main thread is queued, so a handler
        // does not run inside the SDK call that set it off.
        POMVIThreadDispatcher::RunOnMainThread([callback, args] { callback(args); });
    };
}

// Asks the object held now, not the one an event came from, so reading it before or after an ad is
// replaced can give different names. A slot that is neither interstitial nor rewarded video is
// answered from the banner, and a missing ad gives an empty name.
std::string POMVIAdmobManager::AdapterOf(const AdSlot& slot) const {
    const Ad* ad = bannerView.get();
    if (slot.scene == AdScene::Interstitial) ad = interstitial.get();
    if (slot.scene == AdScene::RewardVideo) ad = rewardVideo.get();
    return ad ? ad->MediationAdapterClassName() : "";
}

void POMVIAdmobManager::Note(const AdSlot& slot, AdAction action, std::string_view handler) {
    const std::string adapter = AdapterOf(slot);
    // The banner's log line leaves the adapter out, but its report still carries it.
    Log::Info("{} event received{}", handler, slot.scene == AdScene::Banner ? "" : ": " + adapter);
    ReportData(slot, action, adapter);
}

void POMVIAdmobManager::LogFailure(const AdSlot& slot, std::string_view handler, const AdEventArgs& args) const {
    Log::Info("{} event received with message: {}{}", handler, args.message,
              slot.scene == AdScene::Banner ? "" : "adapter name: " + AdapterOf(slot));
}

// Interstitials

AdListener POMVIAdmobManager::InterstitialListener() {
    return {.onLoaded = OnMainThread(&Admob::OnDeleteInterstitialOnAdLoaded),
            .onFailedToLoad = OnMainThread(&Admob::OnDeleteInterstitialOnAdFailedToLoad),
            .onOpening = OnMainThread(&Admob::OnDeleteInterstitialOnAdOpened),
            .onClosed = OnMainThread(&Admob::OnDeleteInterstitialOnAdClosed),
            .onLeavingApplication = OnMainThread(&Admob::OnDeleteInterstitialOnAdLeavingApplication)};
}

void POMVIAdmobManager::OnDeleteInterstitialOnAdLoaded(const AdEventArgs& args) {
    POMVIAdmobInterstitialOnAdLoaded(*this, args);
    mInterstitial.isLoading = false;
    Note(mInterstitial, AdAction::Loaded, "HandleAdLoaded");
}

void POMVIAdmobManager::OnDeleteInterstitialOnAdFailedToLoad(const AdEventArgs& args) {
    POMVIAdmobInterstitialOnAdFailedToLoad(*this, args);
    // Must be cleared before the retry, which RequestInterstitialAd would otherwise refuse as
    // already loading. Failures with retryCount at 0, 1 and 2 lead to another load; the one at 3
    // does not.
    mInterstitial.isLoading = false;
    LogFailure(mInterstitial, "HandleFailedToReceiveAd", args);
    // Reported after the retry, so for the interstitial that is held by then.
    if (mInterstitial.MayRetry()) RequestInterstitialAd(mInterstitial.adUnitId, true);
    ReportData(mInterstitial, AdAction::LoadFailed, AdapterOf(mInterstitial));
}

void POMVIAdmobManager::OnDeleteInterstitialOnAdOpened(const AdEventArgs& args) {
    POMVIAdmobInterstitialOnAdOpening(*this, args);
    Note(mInterstitial, AdAction::Opened, "HandleAdOpened");
}

void POMVIAdmobManager::OnDeleteInterstitialOnAdClosed(const AdEventArgs& args) {
    // Reported before the event is raised, because a listener may request a replacement, and
    // AdapterOf would then name the new ad.
    ReportData(mInterstitial, AdAction::Closed, AdapterOf(mInterstitial));
    POMVIAdmobInterstitialOnAdClosed(*this, args);
    Log::Info("HandleAdClosed event received: {}", AdapterOf(mInterstitial));
    // A listener may have asked for the next one already.
    if (interstitial == mShownInterstitial) interstitial = nullptr;
    mShownInterstitial = nullptr;
    // If a listener already has a load under way, this call is refused and does not start a second
    // one.
    RequestInterstitialAd(mInterstitial.adUnitId, false);
}

void POMVIAdmobManager::OnDeleteInterstitialOnAdLeavingApplication(const AdEventArgs& args) {
    POMVIAdmobInterstitialOnAdLeavingApplication(*this, args);
    // Leaving the application is what reports count as a click.
    Note(mInterstitial, AdAction::Clicked, "HandleAdLeavingApplication");
}

// Rewarded videos

AdListener POMVIAdmobManager::RewardVideoListener() {
    return {.onLoaded = OnMainThread(&Admob::OnDeleteRewardLoaded),
            .onFailedToLoad = OnMainThread(&Admob::OnDeleteRewardFailedToLoad),
            .onOpening = OnMainThread(&Admob::OnDeleteRewardOpened),
            .onStarted = OnMainThread(&Admob::OnDeleteRewardStarted),
            .onRewarded = OnMainThread(&Admob::OnDeleteRewardRewarded),
            .onClosed = OnMainThread(&Admob::OnDeleteRewardClosed),
            .onLeavingApplication = OnMainThread(&Admob::OnDeletRewardLeftApplication)};
}

void POMVIAdmobManager::OnDeleteRewardLoaded(const AdEventArgs& args) {
    POMVIAdmobRewardVideoOnAdLoaded(*this, args);
    mRewardVideo.isLoading = false;
    mRewardVideo.retryCount = 0;
    Note(mRewardVideo, AdAction::Loaded, "HandleRewardBasedVideoLoaded");
}

void POMVIAdmobManager::OnDeleteRewardFailedToLoad(const AdEventArgs& args) {
    POMVIAdmobRewardVideoOnAdFailedToLoad(*this, args);
    mRewardVideo.isLoading = false;
    LogFailure(mRewardVideo, "HandleRewardBasedVideoFailedToLoad", args);
    // Reported before the retry, unlike an interstitial's failure. One rewardVideo object serves
    // successive loads, so the retry does not swap the object that AdapterOf asks.
    ReportData(mRewardVideo, AdAction::LoadFailed, AdapterOf(mRewardVideo));
    if (mRewardVideo.MayRetry()) RequestRewardedVideoAd(mRewardVideo.adUnitId, true);
}

void POMVIAdmobManager::OnDeleteRewardOpened(const AdEventArgs& args) {
    POMVIAdmobRewardVideoOnAdOpening(*this, args);
    isRewardVideoOccupied = true;
    // A reward that arrived after the previous close leaves hasRewarded set; without this reset
    // the next close would be taken for a rewarded one.
    hasRewarded = hasClosed = false;
    Log::Info("HandleRewardBasedVideoOpened event received: {}", AdapterOf(mRewardVideo));
}

void POMVIAdmobManager::OnDeleteRewardStarted(const AdEventArgs& args) {
    POMVIAdmobRewardVideoOnAdStarted(*this, args);
    isRewardVideoOccupied = true;
    Note(mRewardVideo, AdAction::Started, "HandleRewardBasedVideoStarted");
}

void POMVIAdmobManager::OnDeleteRewardRewarded(const AdEventArgs& args) {
    videoRewardedEventArgs = args;
    hasRewarded = true;
    Log::Info("HandleRewardBasedVideoRewarded 1");
    // When the reward comes first, its event goes out here. When the close came first, the stored
    // arguments wait for DelayHandleRewardBasedVideoClosed, which keeps the event from being
    // raised twice.
    if (!hasClosed) POMVIAdmobRewardVideoOnAdRewarded(*this, args);
    const std::string adapter = AdapterOf(mRewardVideo);
    Log::Info("HandleRewardBasedVideoRewarded event received for {} {}adapter name: {}", args.amount, args.type,
              adapter);
    ReportData(mRewardVideo, AdAction::Rewarded, adapter);
}

void POMVIAdmobManager::OnDeleteRewardClosed(const AdEventArgs& args) {
    hasClosed = true;
    // Has to precede the request below, which is refused while the video counts as occupied.
    isRewardVideoOccupied = false;
    videoCloseEventArgs = args;
    // Taking the flag also clears it, so one reward is not counted for a later close. With no
    // reward yet, a close at 10.0 s is held until about 10.5 s; a reward arriving at 10.2 s is
    // then raised just ahead of it.
    if (std::exchange(hasRewarded, false)) {
        POMVIAdmobRewardVideoOnAdClosed(*this, args);
    } else {
        CallAfter(kLateRewardSeconds, [this] { DelayHandleRewardBasedVideoClosed(); });
    }
    // The report and the next request do not wait for a close event that is being held back.
    Note(mRewardVideo, AdAction::Closed, "HandleRewardBasedVideoClosed");
    RequestRewardedVideoAd(mRewardVideo.adUnitId, false);
}

// Works from the stored arguments, since the callbacks that brought them have returned by now. If
// no reward came in the meantime, only the close is raised.
void POMVIAdmobManager::DelayHandleRewardBasedVideoClosed() {
    if (hasRewarded) POMVIAdmobRewardVideoOnAdRewarded(*this, videoRewardedEventArgs);
    POMVIAdmobRewardVideoOnAdClosed(*this, videoCloseEventArgs);
}

void POMVIAdmobManager::OnDeletRewardLeftApplication(const AdEventArgs& args) {
    POMVIAdmobRewardVideoOnAdLeavingApplication(*this, args);
    Note(mRewardVideo, AdAction::Clicked, "HandleRewardBasedVideoLeftApplication");
}

// Banners

AdListener POMVIAdmobManager::BannerListener() {
    return {.onLoaded = OnMainThread(&Admob::OnDeleteHandleOnBannerAdLoaded),
            .onFailedToLoad = OnMainThread(&Admob::OnDeleteHandleOnBannerAdFailedToLoad),
            .onOpening = OnMainThread(&Admob::OnDeleteHandleOnBannerAdOpened),
            .onClosed = OnMainThread(&Admob::OnDeleteHandleOnBannerAdClosed),
            .onLeavingApplication = OnMainThread(&Admob::OnDeletHandleOnBannerAdLeavingApplication)};
}

void POMVIAdmobManager::OnDeleteHandleOnBannerAdLoaded(const AdEventArgs& args) {
    POMVIAdmobBannerOnAdLoaded(*this, args);
    // IsBannerReady relies on this flag and does not ask the view, so until this line runs
    // ShowBannerView reports that there is nothing to show.
    isBannerAdLoaded = true;
    mBanner.isLoading = false;
    Note(mBanner, AdAction::Loaded, "HandleBannerAdLoaded");
    // A loaded banner leaves a second record, Opened, besides the one that
    // OnDeleteHandleOnBannerAdOpened writes.
    ReportData(mBanner, AdAction::Opened, AdapterOf(mBanner));
}

void POMVIAdmobManager::OnDeleteHandleOnBannerAdFailedToLoad(const AdEventArgs& args) {
    POMVIAdmobBannerOnAdFailedToLoad(*this, args);
    // No retry follows here, unlike for the other two kinds. The cleared flag lets
    // onNetWorkAviable ask for the banner again.
    isBannerAdLoaded = mBanner.isLoading = false;
    LogFailure(mBanner, "HandleFailedToReceiveBannerAd", args);
    ReportData(mBanner, AdAction::LoadFailed, AdapterOf(mBanner));
}

void POMVIAdmobManager::OnDeleteHandleOnBannerAdOpened(const AdEventArgs& args) {
    POMVIAdmobBannerOnAdOpening(*this, args);
    Note(mBanner, AdAction::Opened, "HandleBannerAdOpened");
}

// Requests nothing new and leaves isBannerAdLoaded alone, so a closed banner still counts as
// ready.
void POMVIAdmobManager::OnDeleteHandleOnBannerAdClosed(const AdEventArgs& args) {
    POMVIAdmobBannerOnAdClosed(*this, args);
    Note(mBanner, AdAction::Closed, "HandleBannerAdClosed");
}

void POMVIAdmobManager::OnDeletHandleOnBannerAdLeavingApplication(const AdEventArgs& args) {
    POMVIAdmobBannerOnAdLeavingApplication(*this, args);
    Note(mBanner, AdAction::Clicked, "HandleBannerAdLeavingApplication");
}

}  // namespace vorn
