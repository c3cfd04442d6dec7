#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/singleton.h"

namespace vorn {

enum class BannerViewSize { Normal, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class BannerViewPostion { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What comes with a callback of the ads SDK. Most are plain notices and fill in nothing.
struct AdEventArgs {
    /// Why a load failed.
    std::string message;
    /// The reward.
    std::string type;
    double amount = 0;
};

/// The callbacks of one ad. They may come on any thread. Those left empty are not called.
struct AdListener {
    using Call = std::function<void(const AdEventArgs&)>;
    Call onLoaded, onFailedToLoad, onOpening, onStarted, onRewarded, onClosed, onLeavingApplication;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// An ad of any kind. Destroying it takes it off the screen.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// A full-screen ad is used up by showing it. A banner shows by itself once loaded, unless it was hidden.
    virtual void Show() = 0;
    /// The class of the mediation adapter that served it. May be empty.
    virtual std::string MediationAdapterClassName() const = 0;
};

class BannerView : public Ad {
public:
    virtual void Hide() = 0;
};

/// The networks behind the mediation that want to be told of consent themselves.
enum class MediationNetwork { EngineVendor, Vungle, IronSource, AppLovin, Chartboost, Tapjoy };
using ConsentArguments = std::vector<std::variant<bool, int, std::string>>;
using ConsentSetter = std::function<void(const ConsentArguments&)>;

/// The mobile-ads SDK. It is called on the main thread only.
class MobileAds : public Singleton<MobileAds> {
public:
    virtual ~MobileAds() = default;
    static std::unique_ptr<MobileAds> CreateInstance();

    virtual void Initialize(const std::string& appId) = 0;

    /// Good for one load.
    virtual std::unique_ptr<Ad> MakeInterstitial(AdListener listener) = 0;
    /// Loaded again after each show.
    virtual std::unique_ptr<Ad> MakeRewardedVideo(AdListener listener) = 0;
    virtual std::unique_ptr<BannerView> MakeBanner(BannerViewSize size, BannerViewPostion position,
                                                   AdListener listener) = 0;

    /// Empty for a network that is not in this build.
    virtual ConsentSetter FindConsentSetter(MediationNetwork network) const = 0;
    virtual void ShowMediationTestSuite(const std::string& appId, AdListener::Call onDismissed) = 0;
};

}  // namespace vorn
