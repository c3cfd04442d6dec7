/*
 * Passes the events of both ad networks' adapters on to the matching events of the router, so that
 * a listener needs to know only the router. A table of member pointers sets out which events
 * belong together, and ConnectEvents walks it to add a forwarding handler to the adapters it is
 * given. The sender stays the adapter that raised the event, and the arguments go through
 * unchanged.
 */
#include "sdk/ads/pomvi_admob_manager.h"
#include "sdk/ads/sdk_ads_manager.h"
#include "sdk/ads/sdk_bu_ads_manager.h"

namespace vorn {
namespace {

using Router = SDKAdsManager;
using Admob = POMVIAdmobManager;
using BU = SDKBUAdsManager;

/// An event of the router, and the adapters' events that raise it.
struct Relay {
    AdEvent Router::*router;
    // Null where this adapter has no such event, as in the native-ad rows.
    AdEvent Admob::*admob;
    // Must not be null: ConnectEvents uses it without a test.
    AdEvent BU::*buAds;
};

// All columns have the same type, so the compiler does not notice a row that pairs the wrong
// events. For interstitials and rewarded videos, a click in the second network raises the router's
// leaving-application event; its banners and native ads have a leaving event of their own.
constexpr Relay kRelays[] = {
    {&Router::SDKAdsInterstitialOnAdLoaded, &Admob::POMVIAdmobInterstitialOnAdLoaded,
     &BU::SDKBUAdsInterstitialOnAdLoaded},
    {&Router::SDKAdsInterstitialOnAdFailedToLoad, &Admob::POMVIAdmobInterstitialOnAdFailedToLoad,
     &BU::SDKBUAdsInterstitialOnAdFailedToLoad},
    {&Router::SDKAdsInterstitialOnAdOpening, &Admob::POMVIAdmobInterstitialOnAdOpening,
     &BU::SDKBUAdsInterstitialOnAdOpening},
    {&Router::SDKAdsInterstitialOnAdClosed, &Admob::POMVIAdmobInterstitialOnAdClosed,
     &BU::SDKBUAdsInterstitialOnAdClosed},
    {&Router::SDKAdsInterstitialOnAdLeavingApplication, &Admob::POMVIAdmobInterstitialOnAdLeavingApplication,
     &BU::SDKBUAdsInterstitialOnAdClick},
    {&Router::SDKAdsRewardVideoOnAdLoaded, &Admob::POMVIAdmobRewardVideoOnAdLoaded, &BU::SDKBUAdsRewardVideoOnAdLoaded},
    {&Router::SDKAdsRewardVideoOnAdFailedToLoad, &Admob::POMVIAdmobRewardVideoOnAdFailedToLoad,
     &BU::SDKBUAdsRewardVideoDidFailToLoad},
    // The second network has one event for the next two, which are raised in this order.
    {&Router::SDKAdsRewardVideoOnAdStarted, &Admob::POMVIAdmobRewardVideoOnAdStarted,
     &BU::SDKBUAdsRewardVideoOnAdOpening},
    {&Router::SDKAdsRewardVideoOnAdOpening, &Admob::POMVIAdmobRewardVideoOnAdOpening,
     &BU::SDKBUAdsRewardVideoOnAdOpening},
    {&Router::SDKAdsRewardVideoOnAdClosed, &Admob::POMVIAdmobRewardVideoOnAdClosed, &BU::SDKBUAdsRewardVideoOnAdClosed},
    {&Router::SDKAdsRewardVideoOnAdRewarded, &Admob::POMVIAdmobRewardVideoOnAdRewarded,
     &BU::SDKBUAdsRewardVideoOnAdRewarded},
    {&Router::SDKAdsRewardVideoOnAdLeavingApplication, &Admob::POMVIAdmobRewardVideoOnAdLeavingApplication,
     &BU::SDKBUAdsRewardVideoOnAdClick},
    {&Router::SDKAdsBannerOnAdLoaded, &Admob::POMVIAdmobBannerOnAdLoaded, &BU::SDKBUAdsBannerOnAdLoaded},
    {&Router::SDKAdsBannerOnAdFailedToLoad, &Admob::POMVIAdmobBannerOnAdFailedToLoad,
     &BU::SDKBUAdsBannerOnAdFailedToLoad},
    {&Router::SDKAdsBannerOnAdOpening, &Admob::POMVIAdmobBannerOnAdOpening, &BU::SDKBUAdsBannerOnAdOpening},
    {&Router::SDKAdsBannerOnAdClosed, &Admob::POMVIAdmobBannerOnAdClosed, &BU::SDKBUAdsBannerOnAdClosed},
    {&Router::SDKAdsBannerOnAdLeavingApplication, &Admob::POMVIAdmobBannerOnAdLeavingApplication,
     &BU::SDKBUAdsBannerOnAdLeavingApplication},
    {&Router::SDKAdsNativeOnAdLoaded, nullptr, &BU::SDKBUAdsNativeOnAdLoaded},
    {&Router::SDKAdsNativeOnAdFailedToLoad, nullptr, &BU::SDKBUAdsNativeOnAdFailedToLoad},
    {&Router::SDKAdsNativeOnAdOpening, nullptr, &BU::SDKBUAdsNativeOnAdOpening},
    {&Router::SDKAdsNativeOnAdClosed, nullptr, &BU::SDKBUAdsNativeOnAdClosed},
    {&Router::SDKAdsNativeOnAdLeavingApplication, nullptr, &BU::SDKBUAdsNativeOnAdLeavingApplication},
};

}  // namespace

void SDKAdsManager::ConnectEvents(POMVIAdmobManager* admob, SDKBUAdsManager* buAds) {
    // Handlers are added in table order, which is what puts Started ahead of Opening for the
    // second network's shared event. Keep those two rows in sequence.
    for (const Relay& relay : kRelays) {
        // The capture refers to the router's own event and not to the loop's `relay`, so it stays
        // valid after the loop for as long as the router lives.
        const auto raise = [&event = this->*relay.router](AdAdapter& sender, const AdEventArgs& args) {
            event(sender, args);
        };
        // Either adapter may be null, and its column is then skipped. A native row connects the
        // second network alone, even when both adapters are present.
        if (admob && relay.admob) (admob->*relay.admob).Add({this, raise});
        if (buAds) (buAds->*relay.buAds).Add({this, raise});
    }
}

}  // namespace vorn
