#pragma once
#include "framework/events/event_ids.h"
#include "framework/events/observer.h"
#include "sdk/ads/ad_context.h"
#include "sdk/isdk.h"

namespace vorn {

/// The ad policy: keeps an interstitial and a rewarded video loaded, spares an ad-free player all but the videos,
/// and tells the game of the outcomes that it cares about.
class ADManager : public ISDK, public Trackable {
public:
    explicit ADManager(Observer<SDKEvent>& outcomes) : mOutcomes(outcomes) {}

    bool Init() override;
    void Fini() override;

    void SetClearAD();
    bool isClearAd() const { return clear_ad; }

    void PreInterstitialAd();
    void PreRewardedAd();
    /// A banner appears as soon as it has loaded.
    void PreBannerAd();
    void PreCenterBannerAd();

    void ShowInterstitialAd(const AdContext& context);
    void ShowRewardedAd(const AdContext& context);
    void ShowBannerAd(const AdContext& context);
    void HideBannerAd();

private:
    void Listen(bool listen);
    void HandleOnAdClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded();

    Observer<SDKEvent>& mOutcomes;
    Observer<DataEvt> mPlayerData;
    bool clear_ad = false;
};

}  // namespace vorn
