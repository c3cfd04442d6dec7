#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/rules/pay_manager.h"
#include "framework/events/event_ids.h"
#include "framework/events/observer.h"
#include "framework/modules/module.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analytics_wrapper.h"
#include "sdk/bridges/af_manager.h"

namespace vorn {

/// The module through which the game reaches the outside SDKs: ads, the ad-free state, consent, analytics and rating.
/// It starts once consent is given. Everything may be called before that; no ad is ready then.
class SDKManager : public SubModule<SDKManager> {
public:
    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return true; }

    /// The outcomes of ads, without arguments: `mObserver.BindEvt(SDKEvent::RewardVideoOnAdClosed, {this, &X::Y})`.
    /// A video that paid raises `RewardVideoOnAdRewarded` before `RewardVideoOnAdClosed`.
    Observer<SDKEvent> mObserver;
    void Notify(SDKEvent event) { mObserver.Notify(event); }
    void Notify(SDKEvent event, const EvtArgs& args) { mObserver.Notify(event, args); }

    // Ads. The four values of a show only go into its report records.

    void ShowInterstitialAd(int64_t scene1, int cid, int completion, int retry_show);
    void ShowRewardedAd(int64_t scene1, int cid, int completion, int retry_show);
    void ShowBannerAd(int64_t scene1, int cid, int completion, int retry_show);
    /// While false, `RewardBasedVideoLoaded` tells when that changes.
    bool IsRewardedVideoReady() const;
    void HideBannerAd() { ad_manager.HideBannerAd(); }
    void PreBottomBannerAd() { ad_manager.PreBannerAd(); }
    void PreCenterBannerAd() { ad_manager.PreCenterBannerAd(); }
    /// Reads the ad-free state from the record again. A change of the player's props does so by itself.
    void SetClearAD() { ad_manager.SetClearAD(); }
    bool GetClearAdStatus() const { return ad_manager.isClearAd(); }

    // Shop awards

    /// Grants a shop entry whose video has paid out.
    void GetRewardedAdAward(const Record_Shop* row) { PayManager::BuySuccessed(row); }
    std::vector<AwardItem> AnalysisAward(const Record_Shop* row) const { return PayManager::AnalysisAward(row); }

    // Consent

    bool GDPRAgreedStatus() const { return gdprAgreedStatus; }
    void GDPRAgreedStatus(bool agreed);
    bool CheckIsGDPREnforcedCountry() const;
    /// The player opts out of personalised ads.
    void CloseSpecialAD();

    // Rating; for other pages see bridges/web_pages.h.

    void DaRateUsAtGP();
    /// There is no page in that store.
    void DaRateUsAtAS() {}

    // Analytics. The game's own events are built by `AnalyticsThinkingdata`.

    void LoginThinkingData(const std::string& user_id) { mAnalytics.Login(user_id); }
    void Track(const std::string& eventName, const Properties& properties = {}) {
        mAnalytics.Track(eventName, properties);
    }
    void UserSet(const Properties& properties) { mAnalytics.UserSet(properties); }
    void UserSetOnce(const Properties& properties) { mAnalytics.UserSetOnce(properties); }
    void UserAdd(const Properties& properties) { mAnalytics.UserAdd(properties); }
    void UserAdd(const std::string& property, double value) { UserAdd({{property, value}}); }

private:
    friend Singleton;
    SDKManager() = default;

    bool gdprAgreedStatus = false;
    AnalyticsWrapper mAnalytics;
    AFManager af_manager;
    ADManager ad_manager{mObserver};
};

}  // namespace vorn
