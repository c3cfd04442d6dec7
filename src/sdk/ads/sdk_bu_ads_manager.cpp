/*
 * Plays the part of an ad network that has nothing to show. Each kind of ad has a slot; a request
 * passes its checks, marks the slot as loading and reports the step, and a show reports that there
 * is nothing. Full-screen kinds share `RequestFullScreen`, while banners and native ads share
 * `RequestInline`. Each report replaces the one before in `mLastReport`.
 */
#include "sdk/ads/sdk_bu_ads_manager.h"

#include "engine/core/log.h"

namespace vorn {
namespace {

/// Both its "ad_source" and its "mediation_type".
constexpr int kNetworkCode = 10;

// Only these two scenes have a class name; the others report an empty one.
std::string AdapterClassOf(AdScene scene) {
    if (scene == AdScene::Interstitial) return "WMInterstitialCustomEvent";
    return scene == AdScene::RewardVideo ? "WMRewardVideoCustomEvent" : "";
}

}  // namespace

// Without an application id no adapter is made here, and `SDKAdsManager` then leaves this network
// out. A second call keeps the existing adapter and its slots.
void SDKBUAdsManager::Initialize(const std::string& appid, bool) {
    if (appid.empty()) return Log::Warning("SDKBUAdsManager Initialize error: please input correct appid");
    if (!Instance()) MakeInstance();
}

void SDKBUAdsManager::Report(const AdSlot& slot, AdAction action) {
    mLastReport = AdReport::Text(slot, action, {AdapterClassOf(slot.scene), kNetworkCode, kNetworkCode});
}

// The call is noted before the checks, so refused requests count as calls too. The new id reaches
// the slot's load only past both checks, which keeps a running load from being replaced.
bool SDKBUAdsManager::RequestFullScreen(AdSlot& slot, std::string_view operation, const std::string& adUnitId) {
    NoteRequestCall(slot);
    if (!CheckUnitId(operation, adUnitId)) return false;
    if (slot.isLoading) {
        Refuse(slot, AdAction::RefusedLoading, fmt::format("{} warning: is loading", operation));
        return false;
    }
    NoteLoadStart(slot, adUnitId);
    return true;
}

void SDKBUAdsManager::RequestInline(AdSlot& slot, std::string_view operation, const std::string& adUnitId) {
    // Unlike the full-screen kinds, these keep no times, so their reports tell none.
    CheckUnitId(operation, adUnitId);
    // Stored before the loading test, so that the slot given to `Report` holds the id just asked
    // for, also when the request is refused.
    slot.adUnitId = adUnitId;
    Report(slot, AdAction::RequestCalled);
    if (slot.isLoading) {
        return Refuse(slot, AdAction::RefusedLoading, fmt::format("{} warning:banner is loading", operation));
    }
    slot.isLoading = true;
    Report(slot, AdAction::LoadStarted);
}

void SDKBUAdsManager::RequestSingle(AdSlot& slot, bool isRetry) {
    NoteRequestCall(slot);
    slot.CountAttempt(isRetry);
    NoteLoadStart(slot, slot.adUnitId);
}

// The attempt is counted before the checks, so a refused request counts as well. A rewarded video
// counts only the loads that start.
void SDKBUAdsManager::RequestInterstitialAd(const std::string& adUnitId, bool isRetry) {
    mInterstitial.CountAttempt(isRetry);
    RequestFullScreen(mInterstitial, "RequestInterstitialAd", adUnitId);
}

void SDKBUAdsManager::RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) {
    if (RequestFullScreen(mRewardVideo, "RequestRewardedVideoAd", adUnitId)) mRewardVideo.CountAttempt(isRetry);
}

void SDKBUAdsManager::RequestSingleRewardedVideoAd(const std::string& adUnitId, bool isRetry) {
    if (CheckUnitId("RequestRewardedVideoAd", adUnitId)) return RequestSingle(mRewardVideo, isRetry);
    // `RequestSingle` notes the call itself; this line does it for a refused id, so either path
    // notes it once.
    NoteRequestCall(mRewardVideo);
}

void SDKBUAdsManager::RequestStaticInterstitialAd(const std::string& adUnitId, SDKBUStaticInterstitialSize size,
                                                  bool isRetry) {
    mStaticInterstitial.CountAttempt(isRetry);
    // The size changes only together with a started load; a refused request leaves the earlier one
    // in place.
    if (RequestFullScreen(mStaticInterstitial, "Request static InterstitialAd", adUnitId)) staticISSize = size;
}

void SDKBUAdsManager::RequestBanner(const std::string& adUnitId, BannerViewSize, SDKBUBannerViewPosition, int) {
    RequestInline(mBanner, "RequestBanner", adUnitId);
}

void SDKBUAdsManager::RequestNativeAd(const std::string& adUnitId) {
    RequestInline(mNative, "RequestNative", adUnitId);
}

void SDKBUAdsManager::ShowNothing(AdSlot& slot, const AdContext& context) {
    NoteShowCall(slot, context);
    Report(slot, AdAction::NothingToShow);
}

bool SDKBUAdsManager::ShowInterstitialAd(const AdContext& context) {
    ShowNothing(mInterstitial, context);
    return false;
}

// Asks for the next video straight after the report, as a first attempt with the slot's stored id.
// If one is loading, that request is refused. `ShowInterstitialAd` makes no such request.
bool SDKBUAdsManager::ShowRewardedVideoAd(const AdContext& context) {
    ShowNothing(mRewardVideo, context);
    RequestRewardedVideoAd(mRewardVideo.adUnitId, false);
    return false;
}

bool SDKBUAdsManager::ShowStaticInterstitialAd(const AdContext& context) {
    ShowNothing(mStaticInterstitial, context);
    // This follow-up asks for 600_400 whatever size was requested before.
    RequestStaticInterstitialAd(mStaticInterstitial.adUnitId,
                                SDKBUStaticInterstitialSize::SDKBUStaticInterstitialSize600_400, false);
    return false;
}

void SDKBUAdsManager::ShowBanner(const AdContext& context) {
    // The context is set directly instead of through `NoteShowCall`, which the full-screen kinds
    // use.
    mBanner.context = context;
    Report(mBanner, AdAction::NothingToShow);
}

void SDKBUAdsManager::ShowNativeAd(int, int, int, int, const AdContext& context) {
    mNative.context = context;
    Report(mNative, AdAction::NothingToShow);
}

}  // namespace vorn
