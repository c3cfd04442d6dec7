#pragma once
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/java_side.h"
#include "platform/mobile_ads.h"
#include "sdk/ads/ad_report.h"

namespace vorn {

class AdAdapter;

/// An event of the ad layer, with the adapter that raised it.
using AdEvent = Signal<AdAdapter&, const AdEventArgs&>;

/// What the adapters of the ad networks share: the operations that the router asks of either, and the book-keeping
/// and reports that go with a request and a show.
class AdAdapter : public JavaReceiver {
public:
    virtual void RequestInterstitialAd(const std::string& adUnitId, bool isRetry) = 0;
    virtual void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    /// Both answer whether an ad is being put on screen.
    virtual bool ShowInterstitialAd(const AdContext& context) = 0;
    virtual bool ShowRewardedVideoAd(const AdContext& context) = 0;

    bool IsInterstitialAdLoading() const { return mInterstitial.isLoading; }
    bool IsRewardedVideoAdLoading() const { return mRewardVideo.isLoading; }

    /// These overwrite the unit id that the adapter keeps for its own requests.
    void ResetInterstitialAdUnitId(const std::string& adUnitId) { mInterstitial.adUnitId = adUnitId; }
    void ResetRewardVideoAdUnitId(const std::string& adUnitId) { mRewardVideo.adUnitId = adUnitId; }
    void ResetBannerAdUnitId(const std::string& adUnitId) { mBanner.adUnitId = adUnitId; }

    /// Empty for the usual table.
    void SetpomviAdsTableName(const std::string& tableName) { mTableName = tableName; }

protected:
    std::string TableName() const { return mTableName.empty() ? "pomvi_ads" : mTableName; }
    virtual void Report(const AdSlot& slot, AdAction action) = 0;

    void NoteRequestCall(AdSlot& slot);
    void NoteShowCall(AdSlot& slot, const AdContext& context);
    void NoteLoadStart(AdSlot& slot, const std::string& adUnitId);

    /// Logs an empty id. `operation` is how the log names the request.
    bool CheckUnitId(std::string_view operation, const std::string& adUnitId) const;
    /// Logs and reports that a request is not carried out.
    void Refuse(const AdSlot& slot, AdAction action, std::string_view reason);

    AdSlot mInterstitial{AdScene::Interstitial};
    AdSlot mRewardVideo{AdScene::RewardVideo};
    AdSlot mBanner{AdScene::Banner};

private:
    /// What its log lines begin with.
    std::string LogName() const;

    std::string mTableName;
};

}  // namespace vorn
