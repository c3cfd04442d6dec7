#pragma once
#include <memory>
#include <string>

#include "sdk/ads/ad_adapter.h"
#include "sdk/bridges/named_object.h"

namespace vorn {

/// Drives the mobile-ads SDK: loads each kind of ad, retries a failed load at once, loads the next after a show, and
/// reports every step. The SDK's callbacks reach it, and its events are raised, on the main thread.
class POMVIAdmobManager : public AdAdapter, public NamedObject<POMVIAdmobManager> {
public:
    static constexpr char kObjectName[] = "AdmobUtil";

    /// Applies the consent and, given an application id, makes the adapter unless there is one.
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy);
    /// Without consent, further requests are for non-personalised ads.
    static void SetGDPRAgreedStaus(bool isAgreed);
    static bool GetGDPRAgreedStaus() { return sConsent->isAgreeGDPR; }

    void RequestInterstitialAd(const std::string& adUnitId, bool isRetry) override;
    void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) override;
    /// Replaces the banner, unless one is still loading.
    void RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion);

    bool IsInterstitialReady() const override { return interstitial && interstitial->IsLoaded(); }
    bool IsRewardedVideoReady() const override { return rewardVideo && rewardVideo->IsLoaded(); }
    bool IsBannerReady() const override { return bannerView && isBannerAdLoaded; }

    bool ShowInterstitialAd(const AdContext& context) override;
    bool ShowRewardedVideoAd(const AdContext& context) override;
    void ShowBannerView(const AdContext& context);
    void HiddenBannerView();

    void ShowMediationTestSuite(const std::string& appid);
    void ReportRewardVideoBtnAvailable(bool available);

    void OnJavaMessage(std::string_view method, const std::string& text) override;

    AdEvent POMVIAdmobInterstitialOnAdLoaded, POMVIAdmobInterstitialOnAdFailedToLoad, POMVIAdmobInterstitialOnAdOpening,
        POMVIAdmobInterstitialOnAdClosed, POMVIAdmobInterstitialOnAdLeavingApplication;
    /// Rewarded always comes before closed.
    AdEvent POMVIAdmobRewardVideoOnAdLoaded, POMVIAdmobRewardVideoOnAdFailedToLoad, POMVIAdmobRewardVideoOnAdOpening,
        POMVIAdmobRewardVideoOnAdStarted, POMVIAdmobRewardVideoOnAdClosed, POMVIAdmobRewardVideoOnAdRewarded,
        POMVIAdmobRewardVideoOnAdLeavingApplication;
    AdEvent POMVIAdmobBannerOnAdLoaded, POMVIAdmobBannerOnAdFailedToLoad, POMVIAdmobBannerOnAdOpening,
        POMVIAdmobBannerOnAdClosed, POMVIAdmobBannerOnAdLeavingApplication;

private:
    struct Consent {
        Consent() : isAgreeGDPR(true) {}
        bool isAgreeGDPR;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static AdRequest FreshRequest();
    void MakeRewardVideo();
    void onNetWorkAviable(const std::string& networkType);

    /// For a step of the adapter's own.
    void Report(const AdSlot& slot, AdAction action) override { ReportData(slot, action, ""); }
    void ReportData(const AdSlot& slot, AdAction action, const std::string& adapter);

    // The SDK's callbacks (admob_callbacks.cpp)

    AdListener InterstitialListener();
    AdListener RewardVideoListener();
    AdListener BannerListener();
    /// A receiver for any thread, which has `handler` called on the main one.
    AdListener::Call OnMainThread(void (POMVIAdmobManager::*handler)(const AdEventArgs&));

    /// The mediation adapter that served the ad now held for the slot.
    std::string AdapterOf(const AdSlot& slot) const;
    /// Logs and reports a callback.
    void Note(const AdSlot& slot, AdAction action, std::string_view handler);
    void LogFailure(const AdSlot& slot, std::string_view handler, const AdEventArgs& args) const;

    void OnDeleteInterstitialOnAdLoaded(const AdEventArgs& args);
    void OnDeleteInterstitialOnAdFailedToLoad(const AdEventArgs& args);
    void OnDeleteInterstitialOnAdOpened(const AdEventArgs& args);
    void OnDeleteInterstitialOnAdClosed(const AdEventArgs& args);
    void OnDeleteInterstitialOnAdLeavingApplication(const AdEventArgs& args);

    void OnDeleteRewardLoaded(const AdEventArgs& args);
    void OnDeleteRewardFailedToLoad(const AdEventArgs& args);
    void OnDeleteRewardOpened(const AdEventArgs& args);
    void OnDeleteRewardStarted(const AdEventArgs& args);
    void OnDeleteRewardRewarded(const AdEventArgs& args);
    void OnDeleteRewardClosed(const AdEventArgs& args);
    void OnDeletRewardLeftApplication(const AdEventArgs& args);

    void OnDeleteHandleOnBannerAdLoaded(const AdEventArgs& args);
    void OnDeleteHandleOnBannerAdFailedToLoad(const AdEventArgs& args);
    void OnDeleteHandleOnBannerAdOpened(const AdEventArgs& args);
    void OnDeleteHandleOnBannerAdClosed(const AdEventArgs& args);
    void OnDeletHandleOnBannerAdLeavingApplication(const AdEventArgs& args);

    void DelayHandleRewardBasedVideoClosed();

    static inline PerRun<Consent> sConsent;

    std::shared_ptr<Ad> interstitial;
    /// Kept until it closes, even if a request replaces `interstitial` meanwhile.
    std::shared_ptr<Ad> mShownInterstitial;
    std::unique_ptr<Ad> rewardVideo;
    std::unique_ptr<BannerView> bannerView;

    bool isBannerAdLoaded = false;
    bool isRewardVideoOccupied = false;
    bool hasRewarded = false;
    bool hasClosed = false;
    AdEventArgs videoRewardedEventArgs;
    AdEventArgs videoCloseEventArgs;
    std::string mTestDevice;
};

}  // namespace vorn
