#pragma once
#include <string>

#include "sdk/ads/ad_adapter.h"
#include "sdk/bridges/named_object.h"

namespace vorn {

enum class SDKBUStaticInterstitialSize {
    SDKBUStaticInterstitialSize600_400,
    SDKBUStaticInterstitialSize600_600,
    SDKBUStaticInterstitialSize600_900,
};
enum class SDKBUBannerViewPosition { Top, Bottom };

/// A notice of the second network, with the slot id of its callback.
struct SDKBUAdsEventArgs : AdEventArgs {
    std::string adUnitId;
    std::string extraMessage;
};

/// The adapter of the second ad network. No SDK stands behind it on this platform: a request only marks its kind as
/// loading, nothing is ever ready, and its report records are not sent.
class SDKBUAdsManager : public AdAdapter, public NamedObject<SDKBUAdsManager> {
public:
    static constexpr char kObjectName[] = "SDKBUAdsUtil";

    /// Given an application id, makes the adapter unless there is one.
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy);

    void RequestInterstitialAd(const std::string& adUnitId, bool isRetry) override;
    void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) override;
    /// Without asking whether one is loading already.
    void RequestSingleRewardedVideoAd(const std::string& adUnitId, bool isRetry);
    void RequestStaticInterstitialAd(const std::string& adUnitId, SDKBUStaticInterstitialSize size, bool isRetry);
    void RequestBanner(const std::string& adUnitId, BannerViewSize size, SDKBUBannerViewPosition postion,
                       int refreshInterval);
    void RequestNativeAd(const std::string& adUnitId);

    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedVideoReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    bool IsNativeAdReady() const { return false; }

    bool ShowInterstitialAd(const AdContext& context) override;
    bool ShowRewardedVideoAd(const AdContext& context) override;
    bool ShowStaticInterstitialAd(const AdContext& context);
    void ShowBanner(const AdContext& context);
    void ShowNativeAd(int leftMargin, int bottomMargin, int width, int height, const AdContext& context);

    void HiddenBanner() {}
    void HiddenNativeAd() {}
    void CloseNativeAd() {}
    void ResetNativeAdUnitId(const std::string& adUnitId) { mNative.adUnitId = adUnitId; }

    /// The network's callbacks, each with a slot id or, for banners and native ads, a message.
    void OnJavaMessage(std::string_view method, const std::string& text) override;

    /// The last record that it built.
    const std::string& LastReport() const { return mLastReport; }

    // The argument of each is an `SDKBUAdsEventArgs`.
    AdEvent SDKBUAdsStaticInterstitialOnAdLoaded, SDKBUAdsStaticInterstitialOnAdFailedToLoad,
        SDKBUAdsStaticInterstitialOnAdOpening, SDKBUAdsStaticInterstitialOnAdClosed,
        SDKBUAdsStaticInterstitialOnAdClick, SDKBUAdsInterstitialOnAdLoaded, SDKBUAdsInterstitialOnAdFailedToLoad,
        SDKBUAdsInterstitialOnAdOpening, SDKBUAdsInterstitialOnAdClosed, SDKBUAdsInterstitialOnAdClick,
        SDKBUAdsStaticInterstitialShowFailed, SDKBUAdsInterstitialShowFailed;
    AdEvent SDKBUAdsRewardVideoOnAdLoaded, SDKBUAdsRewardVideoDidFailToLoad, SDKBUAdsRewardVideoOnAdOpening,
        SDKBUAdsRewardVideoOnAdClosed, SDKBUAdsRewardVideoOnAdRewarded, SDKBUAdsRewardVideoOnAdClick,
        SDKBUAdsRewardVideoShowFailed;
    AdEvent SDKBUAdsBannerOnAdLoaded, SDKBUAdsBannerOnAdFailedToLoad, SDKBUAdsBannerOnAdOpening,
        SDKBUAdsBannerOnAdClosed, SDKBUAdsBannerOnAdLeavingApplication;
    AdEvent SDKBUAdsNativeOnAdLoaded, SDKBUAdsNativeOnAdFailedToLoad, SDKBUAdsNativeOnAdOpening,
        SDKBUAdsNativeOnAdClosed, SDKBUAdsNativeOnAdLeavingApplication;

private:
    /// A message from the network: the step that it tells of, and the event that it raises.
    struct NetworkCallback;
    static const NetworkCallback* FindCallback(std::string_view method);
    static SDKBUAdsEventArgs ArgumentOf(const AdSlot& slot, AdAction action, const std::string& text);

    void Report(const AdSlot& slot, AdAction action) override;

    /// Answers whether it started a load.
    bool RequestFullScreen(AdSlot& slot, std::string_view operation, const std::string& adUnitId);
    void RequestInline(AdSlot& slot, std::string_view operation, const std::string& adUnitId);
    /// A request that skips every check.
    void RequestSingle(AdSlot& slot, bool isRetry);
    /// What follows a close or a failed load.
    void RequestNext(AdSlot& slot, const std::string& slotId, bool isRetry);
    void ShowNothing(AdSlot& slot, const AdContext& context);

    AdSlot mStaticInterstitial{AdScene::StaticInterstitial};
    AdSlot mNative{AdScene::Native};
    SDKBUStaticInterstitialSize staticISSize{};
    std::string mLastReport;
};

}  // namespace vorn
