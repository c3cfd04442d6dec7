/*
 * Stands in for an ad network by making house ads and serving them. The ads call back into this
 * class: Serve decides whether a load succeeds, CallBack runs a listener on the callback thread,
 * and OpenStrip keeps room for banners. While mWaitForCallbacks is on, CallBack blocks until that
 * thread has nothing left to run.
 */
#include "platform/local/local_ads.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/java_side.h"
#include "platform/local/host.h"
#include "platform/local/house_ads.h"

namespace vorn {

std::unique_ptr<MobileAds> MobileAds::CreateInstance() {
    return std::make_unique<LocalAds>();
}

std::unique_ptr<Ad> LocalAds::MakeInterstitial(AdListener listener) {
    return std::make_unique<HouseFullScreenAd>("InterstitialAd", std::move(listener));
}

std::unique_ptr<Ad> LocalAds::MakeRewardedVideo(AdListener listener) {
    return std::make_unique<HouseFullScreenAd>("RewardedAd", std::move(listener));
}

std::unique_ptr<BannerView> LocalAds::MakeBanner(BannerViewSize size, BannerViewPostion, AdListener listener) {
    // There are only two places where an ad covers no control, and the size decides between them.
    return std::make_unique<HouseBanner>(size == BannerViewSize::MediumRectangle, std::move(listener));
}

ConsentSetter LocalAds::FindConsentSetter(MediationNetwork network) const {
    // An unregistered network yields an empty setter, which the caller must test before calling.
    return mNetworks.contains(network) ? mNetworks.at(network) : nullptr;
}

void LocalAds::ShowMediationTestSuite(const std::string& appId, AdListener::Call onDismissed) {
    Log::Info("Mediation for {}: house ads and {} other networks.", appId, mNetworks.size());
    CallBack(onDismissed);
}

std::string LocalAds::Serve(const AdRequest& request) {
    // Kept even when the request is refused, so LastRequest shows the latest attempt.
    mLastRequest = request;
    // The first reason wins: without an app id the answer is "Not initialised" even if the network
    // is down too.
    if (mAppId.empty()) return "Not initialised";
    if (!JavaSide::Instance().IsNetworkReachable()) return "Network error";
    return script.noFill ? "No fill" : "";
}

void LocalAds::CallBack(const AdListener::Call& call, AdEventArgs args) {
    if (!call) return;
    // The closure holds its own copy of the call, since the ad that owns the listener may be gone
    // before the thread gets to it.
    mThread.Post([call, args = std::move(args)] { call(args); });
    // Must not be reached from a callback: the running call keeps the queue non-empty, so the
    // thread would wait for itself.
    if (mWaitForCallbacks) mThread.WaitUntilIdle();
}

void LocalAds::OpenStrip() {
    // One routine serves all banners; after it has ended, the next banner starts a new one.
    if (!mStrip.IsRunning()) mStrip = StartRoutine(*this, HoldStrip());
}

Routine LocalAds::HoldStrip() {
    Device::Instance().bottomStrip = kStripHeight;
    while (Host::Instance().expectsBanners()) co_await NextFrame();
    Device::Instance().bottomStrip = 0;
}

}  // namespace vorn
