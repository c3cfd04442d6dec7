#pragma once
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "platform/local/callback_thread.h"
#include "platform/mobile_ads.h"

namespace vorn {

/// The ads SDK on a desktop: it serves house cards with tips about the game, and calls back from a thread of its own
/// as a real one does. Its delays run on the engine's clock.
class LocalAds final : public MobileAds, public Trackable {
public:
    static constexpr float kLoadSeconds = 0.25f;
    /// The height of the strip under the picture.
    static constexpr float kStripHeight = 140;

    static LocalAds& Get() { return static_cast<LocalAds&>(Instance()); }

    /// The troubles of a real network, for a test to bring about. Loads also fail while `JavaSide` has no network.
    struct Script {
        bool noFill = false;
        /// Above 0, a video's reward comes that many seconds after its close.
        float rewardLateBy = 0;
    } script;

    /// While on, as it is at first, the main thread waits until each callback has been made, so that it always lands
    /// in the same frame. A game in a window turns it off.
    void SetWaitForCallbacks(bool wait) { mWaitForCallbacks = wait; }
    void RegisterNetwork(MediationNetwork network, ConsentSetter setter) { mNetworks[network] = std::move(setter); }
    const AdRequest& LastRequest() const { return mLastRequest; }

    void Initialize(const std::string& appId) override { mAppId = appId; }
    std::unique_ptr<Ad> MakeInterstitial(AdListener listener) override;
    std::unique_ptr<Ad> MakeRewardedVideo(AdListener listener) override;
    std::unique_ptr<BannerView> MakeBanner(BannerViewSize size, BannerViewPostion position,
                                           AdListener listener) override;
    ConsentSetter FindConsentSetter(MediationNetwork network) const override;
    void ShowMediationTestSuite(const std::string& appId, AdListener::Call onDismissed) override;

    // For its ads.

    /// Why the request cannot be filled; empty when it can.
    std::string Serve(const AdRequest& request);
    void CallBack(const AdListener::Call& call, AdEventArgs args = {});
    /// Makes room under the picture. It stays between banners, or the picture would jump with every screen.
    void OpenStrip();

private:
    static Routine HoldStrip();

    std::string mAppId;
    std::map<MediationNetwork, ConsentSetter> mNetworks;
    AdRequest mLastRequest;
    Task mStrip;
    bool mWaitForCallbacks = true;
    CallbackThread mThread;
};

}  // namespace vorn
