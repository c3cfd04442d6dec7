#pragma once
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "sdk/ads/ad_adapter.h"

namespace vorn {

class POMVIAdmobManager;
class SDKBUAdsManager;

/// The router between the ad policy and the two networks' adapters. The cloud configuration says which of them run
/// and which is preferred. Requests go to all that run, a show to one, and their events are raised again as its own.
/// Before `Initialize`, everything does nothing and answers false.
class SDKAdsManager : public Singleton<SDKAdsManager>, public Trackable {
public:
    static constexpr char POMVI_AdmobId[] = "1001";
    static constexpr char POMVI_BUAdsId[] = "1002";

    static void Initialize(const std::string& admobAppid, const std::string& BUAdsAppid, bool isAgreedGDPRPolicy);

    /// Consent is AdMob's alone: while that does not run, a change is dropped.
    static void SetGDPRAgreedStaus(bool isAgreed);
    static bool GetGDPRAgreedStaus();

    static void RequestInterstitialAd(const std::string& admobAdUnitId, const std::string& BUAdUnitId);
    static void RequestRewardedVideoAd(const std::string& admobAdUnitId, const std::string& BUAdUnitId);
    /// Of the preferred network only.
    static void RequestBanner(const std::string& admobAdUnitId, const std::string& BUAdUnitId, BannerViewSize size,
                              BannerViewPostion postion);

    static bool IsInterstitialReady() { return Any(&AdAdapter::IsInterstitialReady); }
    static bool IsRewardedVideoReady() { return Any(&AdAdapter::IsRewardedVideoReady); }
    static bool IsBannerReady() { return Any(&AdAdapter::IsBannerReady); }
    static bool IsInterstitialAdLoading() { return Any(&AdAdapter::IsInterstitialAdLoading); }
    static bool IsRewardedVideoAdLoading() { return Any(&AdAdapter::IsRewardedVideoAdLoading); }

    /// Both are false only when no network runs.
    static bool ShowInterstitialAd(const AdContext& context);
    static bool ShowRewardedVideoAd(const AdContext& context);
    static void ShowBannerView(const AdContext& context);
    static void HiddenBannerView();

    static void SetPOMVIPlayAdsTableName(const std::string& name) { Tell(&AdAdapter::SetpomviAdsTableName, name); }
    static void ResetInterstitialAdUnitId(const std::string& id) { Tell(&AdAdapter::ResetInterstitialAdUnitId, id); }
    static void ResetRewardVideoAdUnitId(const std::string& id) { Tell(&AdAdapter::ResetRewardVideoAdUnitId, id); }
    static void ResetBannerAdUnitId(const std::string& id) { Tell(&AdAdapter::ResetBannerAdUnitId, id); }
    static void ShowMediationTestSuite(const std::string& appid);

    // Native ads are the second network's alone.

    static void RequestNativeAd(const std::string& admobAdUnitId, const std::string& BUAdUnitId);
    static void ShowNativeAd(int leftMargin, int bottomMargin, int width, int height, const AdContext& context);
    static bool IsNativeAdReady();
    static void HiddenNativeAd();
    static void CloseNativeAd();

    AdEvent SDKAdsInterstitialOnAdLoaded, SDKAdsInterstitialOnAdFailedToLoad, SDKAdsInterstitialOnAdOpening,
        SDKAdsInterstitialOnAdClosed, SDKAdsInterstitialOnAdLeavingApplication;
    AdEvent SDKAdsRewardVideoOnAdLoaded, SDKAdsRewardVideoOnAdFailedToLoad, SDKAdsRewardVideoOnAdOpening,
        SDKAdsRewardVideoOnAdStarted, SDKAdsRewardVideoOnAdClosed, SDKAdsRewardVideoOnAdRewarded,
        SDKAdsRewardVideoOnAdLeavingApplication;
    AdEvent SDKAdsBannerOnAdLoaded, SDKAdsBannerOnAdFailedToLoad, SDKAdsBannerOnAdOpening, SDKAdsBannerOnAdClosed,
        SDKAdsBannerOnAdLeavingApplication;
    AdEvent SDKAdsNativeOnAdLoaded, SDKAdsNativeOnAdFailedToLoad, SDKAdsNativeOnAdOpening, SDKAdsNativeOnAdClosed,
        SDKAdsNativeOnAdLeavingApplication;

private:
    friend Singleton;
    SDKAdsManager() = default;

    using Question = bool (AdAdapter::*)() const;

    /// Null unless the network is on and its adapter could be made.
    static POMVIAdmobManager* Admob();
    static SDKBUAdsManager* BUAds();
    /// AdMob first.
    static std::vector<AdAdapter*> Running();
    static bool Any(Question question);
    static void Tell(void (AdAdapter::*setter)(const std::string&), const std::string& value);
    static bool ShowByPreference(Question isReady, bool (AdAdapter::*show)(const AdContext&), const AdContext& context);

    void ReadCloudConfig();
    /// In ad_event_relay.cpp.
    void ConnectEvents(POMVIAdmobManager* admob, SDKBUAdsManager* buAds);

    bool s_isInitAdmob = false;
    bool s_isInitBUAds = false;
    bool s_isRequestAdmobBanner = false;
    bool s_isRequestBUBanner = false;
    /// The id of the cloud configuration's first entry, which need not be a known one.
    std::string mPreferred;
};

}  // namespace vorn
