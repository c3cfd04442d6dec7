/*
 * Handles the messages that the Java side sends by method name for this ad network. A static table
 * ties each ad callback's name to a slot, a report action and a public event, so one path in
 * OnJavaMessage serves every kind of ad. That path frees the slot if a load has ended, reports the
 * step, raises the event and, after a close or a failure that may be retried, hands over to
 * RequestNext. Two names are handled before the table is consulted.
 */
#include "engine/core/log.h"
#include "sdk/ads/sdk_bu_ads_manager.h"

namespace vorn {

// One row of the table. The slot and event are pointers to members, not addresses, so the table
// can be constant and is applied to the manager with this->*.
struct SDKBUAdsManager::NetworkCallback {
    std::string_view method;
    AdSlot SDKBUAdsManager::*slot;
    AdAction action;
    AdEvent SDKBUAdsManager::*event;
};

// Compares whole names, case included, and returns null for an unknown one. The result points into
// a static table, so it stays valid after the call.
const SDKBUAdsManager::NetworkCallback* SDKBUAdsManager::FindCallback(std::string_view method) {
    using BU = SDKBUAdsManager;
    using enum AdAction;
    static constexpr NetworkCallback kCallbacks[] = {
        {"SDKBUStaticInterstitialDidLoad", &BU::mStaticInterstitial, Loaded, &BU::SDKBUAdsStaticInterstitialOnAdLoaded},
        {"SDKBUStaticInterstitialDidOpen", &BU::mStaticInterstitial, Opened,
         &BU::SDKBUAdsStaticInterstitialOnAdOpening},
        {"SDKBUStaticInterstitialDidClick", &BU::mStaticInterstitial, Clicked,
         &BU::SDKBUAdsStaticInterstitialOnAdClick},
        {"SDKBUStaticInterstitialDidClose", &BU::mStaticInterstitial, Closed,
         &BU::SDKBUAdsStaticInterstitialOnAdClosed},
        {"SDKBUStaticInterstitialDidFailToLoad", &BU::mStaticInterstitial, LoadFailed,
         &BU::SDKBUAdsStaticInterstitialOnAdFailedToLoad},
        {"SDKBUInterstitialDidLoad", &BU::mInterstitial, Loaded, &BU::SDKBUAdsInterstitialOnAdLoaded},
        {"SDKBUInterstitialDidOpen", &BU::mInterstitial, Opened, &BU::SDKBUAdsInterstitialOnAdOpening},
        {"SDKBUInterstitialDidClick", &BU::mInterstitial, Clicked, &BU::SDKBUAdsInterstitialOnAdClick},
        {"SDKBUInterstitialDidClose", &BU::mInterstitial, Closed, &BU::SDKBUAdsInterstitialOnAdClosed},
        {"SDKBUInterstitialDidFailToLoad", &BU::mInterstitial, LoadFailed, &BU::SDKBUAdsInterstitialOnAdFailedToLoad},
        {"SDKBURewardVideoDidLoad", &BU::mRewardVideo, Loaded, &BU::SDKBUAdsRewardVideoOnAdLoaded},
        {"SDKBURewardVideoDidShow", &BU::mRewardVideo, Started, &BU::SDKBUAdsRewardVideoOnAdOpening},
        {"SDKBURewardVideoDidClick", &BU::mRewardVideo, Clicked, &BU::SDKBUAdsRewardVideoOnAdClick},
        {"SDKBURewardVideoDidReward", &BU::mRewardVideo, Rewarded, &BU::SDKBUAdsRewardVideoOnAdRewarded},
        {"SDKBURewardVideoDidClose", &BU::mRewardVideo, Closed, &BU::SDKBUAdsRewardVideoOnAdClosed},
        {"SDKBURewardVideoDidFailToLoad", &BU::mRewardVideo, LoadFailed, &BU::SDKBUAdsRewardVideoDidFailToLoad},
        {"SDKBUBannerAdLoaded", &BU::mBanner, Loaded, &BU::SDKBUAdsBannerOnAdLoaded},
        {"SDKBUBannerAdFailedToLoad", &BU::mBanner, LoadFailed, &BU::SDKBUAdsBannerOnAdFailedToLoad},
        {"SDKBUBannerAdOpened", &BU::mBanner, Opened, &BU::SDKBUAdsBannerOnAdOpening},
        {"SDKBUBannerAdClosed", &BU::mBanner, Closed, &BU::SDKBUAdsBannerOnAdClosed},
        {"SDKBUBannerAdLeavingApplication", &BU::mBanner, Clicked, &BU::SDKBUAdsBannerOnAdLeavingApplication},
        {"SDKBUNativeAdLoaded", &BU::mNative, Loaded, &BU::SDKBUAdsNativeOnAdLoaded},
        {"SDKBUNativeAdFailedToLoad", &BU::mNative, LoadFailed, &BU::SDKBUAdsNativeOnAdFailedToLoad},
        {"SDKBUNativeAdOpened", &BU::mNative, Opened, &BU::SDKBUAdsNativeOnAdOpening},
        {"SDKBUNativeAdClosed", &BU::mNative, Closed, &BU::SDKBUAdsNativeOnAdClosed},
        {"SDKBUNativeAdLeavingApplication", &BU::mNative, Clicked, &BU::SDKBUAdsNativeOnAdLeavingApplication},
    };
    const auto* found = std::ranges::find(kCallbacks, method, &NetworkCallback::method);
    return found == std::end(kCallbacks) ? nullptr : found;
}

// The meaning of the text depends on the action: a reward's type, a failure's message, or
// otherwise a slot id.
SDKBUAdsEventArgs SDKBUAdsManager::ArgumentOf(const AdSlot& slot, AdAction action, const std::string& text) {
    // The message carries no amount, so a reward counts as one: "coins" becomes type "coins",
    // amount 1.
    if (action == AdAction::Rewarded) return {{.type = text, .amount = 1}};
    if (action == AdAction::LoadFailed) {
        // An empty message is replaced by "no fill", except for static interstitials, whose
        // listeners get it empty.
        return {{.message = text.empty() && slot.scene != AdScene::StaticInterstitial ? "no fill" : text}};
    }
    // Banner and native listeners get an empty slot id, whatever the text was.
    const bool isSlotId = slot.scene != AdScene::Banner && slot.scene != AdScene::Native;
    return {{}, isSlotId ? text : ""};
}

void SDKBUAdsManager::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == "onNetWorkAviable") {
        Log::Info("SDKBUAdsManager onNetWorkAviable networkType:{}", text);
        // Asked as fresh requests, not retries, with the ad units the slots already hold.
        RequestInterstitialAd(mInterstitial.adUnitId, false);
        return RequestRewardedVideoAd(mRewardVideo.adUnitId, false);
    }
    // Stands outside the table because it only raises its event: no report, no change to isLoading
    // and no new request.
    if (method == "SDKBURewardVideoShowFailed")
        return SDKBUAdsRewardVideoShowFailed(*this, SDKBUAdsEventArgs{{}, text});

    const NetworkCallback* callback = FindCallback(method);
    // Unknown names are dropped without a log line.
    if (!callback) return;
    AdSlot& slot = this->*callback->slot;
    const AdAction action = callback->action;
    const bool failed = action == AdAction::LoadFailed;

    // Swaps the prefix, so "SDKBUInterstitialDidOpen" is logged as "SDKWMInterstitialDidOpen".
    // Every name in the table starts with the five letters cut off here, which keeps substr within
    // range.
    if (slot.scene == AdScene::Interstitial && !failed) Log::Info("SDKWM{}", method.substr(std::strlen("SDKBU")));
    // Done before the event and RequestNext, so that both find the slot no longer loading.
    if (failed || action == AdAction::Loaded) slot.isLoading = false;
    Report(slot, action);
    (this->*callback->event)(*this, ArgumentOf(slot, action, text));
    // A close asks for the next ad as a fresh request; a failure asks as a retry, and only while
    // MayRetry allows it.
    if (action == AdAction::Closed || (failed && slot.MayRetry())) RequestNext(slot, text, failed);
}

// Chooses between requesting by the slot's ad unit and requesting a single slot.
void SDKBUAdsManager::RequestNext(AdSlot& slot, const std::string& slotId, bool isRetry) {
    switch (slot.scene) {
        case AdScene::RewardVideo:
            if (slotId.empty()) return RequestRewardedVideoAd(slot.adUnitId, isRetry);
            return RequestSingleRewardedVideoAd(slotId, isRetry);
        case AdScene::Interstitial:
            // Only a retry without a slot id goes back to the whole ad unit; after a close the
            // single request is used even when the id is empty.
            if (isRetry && slotId.empty()) return RequestInterstitialAd(slot.adUnitId, true);
            return RequestSingle(slot, isRetry);
        case AdScene::StaticInterstitial:
            if (isRetry && slotId.empty()) return RequestStaticInterstitialAd(slot.adUnitId, staticISSize, true);
            return RequestSingle(slot, isRetry);
        // Banners and native ads are not reloaded from here, neither after a close nor after a
        // failure.
        case AdScene::Banner:
        case AdScene::Native:
            return;
    }
}

}  // namespace vorn
