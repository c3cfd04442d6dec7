/*
 * Reads the cloud's list of ad networks, starts those it names and forwards the game's ad calls to
 * them. `Initialize` comes first: it sets the two flags and the preferred id that the other
 * methods consult. Full-screen requests, questions and setters go to each running adapter, while a
 * banner request goes to one network. A show picks one adapter by preference and readiness. The
 * adapters are looked up again at each call, and a null one is left out.
 */
#include "sdk/ads/sdk_ads_manager.h"

#include "engine/core/log.h"
#include "sdk/ads/pomvi_admob_manager.h"
#include "sdk/ads/sdk_bu_ads_manager.h"

namespace vorn {
namespace {

constexpr int kCloudAdFunction = 2;
constexpr char kCloudAdSection[] = "section_ad_new";

/// One network of the cloud configuration; an entry that names none has no id.
struct SDKAdsConfig {
    // Stays an optional so that an entry without a usable id keeps its place in the list; the
    // first place decides the preference.
    std::optional<std::string> id;
};

/// The id of one entry of the list, when it is an object with a text "id".
std::optional<std::string> IdOf(const Field& entry) {
    // The type is tested before each read, so a number is not taken for an id: `{"id": 1001}`
    // names no network, `{"id": "1001"}` names AdMob.
    if (!entry.IsObject()) return std::nullopt;
    const auto id = Fields(entry).Find("id");
    if (!id || !id->IsString()) return std::nullopt;
    return id->As<std::string>();
}

/// The preferred one first. Text that is not JSON counts as no list; an entry that is not understood names no network.
std::vector<SDKAdsConfig> CloudNetworks() {
    const std::string text = JavaSide::Instance().getData(kCloudAdFunction, kCloudAdSection);
    Log::Info("SDKAdsManager adsJsonData:{}", text);
    if (text.empty()) return {};
    // Declared outside the `try` so that the parsed document is still there for the reads below.
    // Only the parsing is guarded, which is why those reads test for an object and an array first.
    std::optional<Document> section;
    try {
        section.emplace(kCloudAdSection, text);
    } catch (const DataError& failure) {
        Log::Error("The cloud's ad configuration is ignored: {}", failure.what());
        return {};
    }
    const Field root = section->Root();
    const auto list = root.IsObject() ? Fields(root).Find("ad_platform") : std::nullopt;
    if (!list || !list->IsArray()) return {};
    std::vector<SDKAdsConfig> networks;
    for (size_t i = 0; i < list->Size(); ++i) networks.push_back({IdOf(list->At(i))});
    return networks;
}

}  // namespace

// The configuration is read before anything starts, because its flags decide which adapters are
// made. The events are connected last, when the adapters exist; either pointer may still be null.
void SDKAdsManager::Initialize(const std::string& admobAppid, const std::string& BUAdsAppid, bool isAgreedGDPRPolicy) {
    SDKAdsManager& self = Instance();
    self.ReadCloudConfig();
    // With no list, or a list that names neither known id, AdMob runs alone. `mPreferred` is not
    // changed to match, so it may be empty or unknown here.
    if (!self.s_isInitAdmob && !self.s_isInitBUAds) {
        Log::Info("SDKAdsManager init ad by local logic");
        self.s_isInitAdmob = true;
    }
    if (self.s_isInitAdmob) POMVIAdmobManager::Initialize(admobAppid, isAgreedGDPRPolicy);
    // The second network's adapter ignores this flag, so the player's consent is passed to AdMob
    // only.
    if (self.s_isInitBUAds) SDKBUAdsManager::Initialize(BUAdsAppid, false);
    self.ConnectEvents(Admob(), BUAds());
}

// Takes the preference from the first entry and the flags from all of them. The ids "1002", "1001"
// turn both networks on and prefer the second one.
void SDKAdsManager::ReadCloudConfig() {
    const std::vector<SDKAdsConfig> networks = CloudNetworks();
    if (!networks.empty()) mPreferred = networks.front().id.value_or("");
    for (const SDKAdsConfig& network : networks) {
        Log::Info("SDKAdsManager cloud ad id: {}", network.id.value_or(""));
        // An entry without an id equals neither constant. `|=` keeps a flag that an earlier entry
        // has set.
        s_isInitAdmob |= network.id == POMVI_AdmobId;
        s_isInitBUAds |= network.id == POMVI_BUAdsId;
    }
}

POMVIAdmobManager* SDKAdsManager::Admob() {
    return Instance().s_isInitAdmob ? POMVIAdmobManager::Instance() : nullptr;
}

SDKBUAdsManager* SDKAdsManager::BUAds() {
    return Instance().s_isInitBUAds ? SDKBUAdsManager::Instance() : nullptr;
}

// Nulls are removed here, so callers may use each pointer untested. The order matters to
// `ShowByPreference`, which relies on AdMob being first.
std::vector<AdAdapter*> SDKAdsManager::Running() {
    std::vector<AdAdapter*> adapters{Admob(), BUAds()};
    std::erase(adapters, nullptr);
    return adapters;
}

// The member pointer is called on each adapter as a virtual method, until one says yes. With no
// adapter running the answer is false.
bool SDKAdsManager::Any(Question question) {
    return std::ranges::any_of(Running(), question);
}

void SDKAdsManager::Tell(void (AdAdapter::*setter)(const std::string&), const std::string& value) {
    for (AdAdapter* adapter : Running()) (adapter->*setter)(value);
}

void SDKAdsManager::SetGDPRAgreedStaus(bool isAgreed) {
    if (Instance().s_isInitAdmob) POMVIAdmobManager::SetGDPRAgreedStaus(isAgreed);
}

bool SDKAdsManager::GetGDPRAgreedStaus() {
    return Instance().s_isInitAdmob && POMVIAdmobManager::GetGDPRAgreedStaus();
}

// Each network gets its own ad unit id. The `false` marks the request as a first attempt, not a
// retry.
void SDKAdsManager::RequestInterstitialAd(const std::string& admobAdUnitId, const std::string& BUAdUnitId) {
    if (Admob()) Admob()->RequestInterstitialAd(admobAdUnitId, false);
    if (BUAds()) BUAds()->RequestInterstitialAd(BUAdUnitId, false);
}

void SDKAdsManager::RequestRewardedVideoAd(const std::string& admobAdUnitId, const std::string& BUAdUnitId) {
    if (Admob()) Admob()->RequestRewardedVideoAd(admobAdUnitId, false);
    if (BUAds()) BUAds()->RequestRewardedVideoAd(BUAdUnitId, false);
}

void SDKAdsManager::RequestBanner(const std::string& admobAdUnitId, const std::string& BUAdUnitId, BannerViewSize size,
                                  BannerViewPostion postion) {
    SDKAdsManager& self = Instance();
    // Any preference other than the second network's id, an empty one included, leads to AdMob.
    // The flag is set even when the adapter is null, and it later tells `ShowBannerView` and
    // `HiddenBannerView` which network to address.
    if (self.mPreferred == POMVI_BUAdsId) {
        self.s_isRequestBUBanner = true;
        using enum SDKBUBannerViewPosition;
        // The second network has its own position type: Bottom stays Bottom, and anything else
        // becomes Top.
        if (BUAds()) BUAds()->RequestBanner(BUAdUnitId, size, postion == BannerViewPostion::Bottom ? Bottom : Top, 0);
    } else {
        self.s_isRequestAdmobBanner = true;
        if (Admob()) Admob()->RequestBanner(admobAdUnitId, size, postion);
    }
}

// The answer says that a network runs, not that an ad appeared: it is also true when both run and
// neither is ready.
bool SDKAdsManager::ShowByPreference(Question isReady, bool (AdAdapter::*show)(const AdContext&),
                                     const AdContext& context) {
    const SDKAdsManager& self = Instance();
    std::vector<AdAdapter*> adapters = Running();
    if (adapters.empty()) return false;

    // A network on its own is asked even when it has nothing, so that it reports that and loads again.
    if (self.s_isInitAdmob && self.s_isInitBUAds) {
        if (self.mPreferred != POMVI_AdmobId && self.mPreferred != POMVI_BUAdsId) return true;
        // The list starts as AdMob, second network. Reversing it and then dropping those that are
        // not ready leaves the best choice in front: with "1002" preferred but not ready, a ready
        // AdMob is shown instead.
        if (self.mPreferred == POMVI_BUAdsId) std::ranges::reverse(adapters);
        std::erase_if(adapters, std::not_fn(isReady));
    }
    if (!adapters.empty()) (adapters.front()->*show)(context);
    return true;
}

bool SDKAdsManager::ShowInterstitialAd(const AdContext& context) {
    return ShowByPreference(&AdAdapter::IsInterstitialReady, &AdAdapter::ShowInterstitialAd, context);
}

bool SDKAdsManager::ShowRewardedVideoAd(const AdContext& context) {
    return ShowByPreference(&AdAdapter::IsRewardedVideoReady, &AdAdapter::ShowRewardedVideoAd, context);
}

void SDKAdsManager::ShowBannerView(const AdContext& context) {
    // A requested AdMob banner takes precedence: the second network is not tried then, even if
    // AdMob's adapter is null.
    if (Instance().s_isRequestAdmobBanner) {
        if (Admob()) Admob()->ShowBannerView(context);
    } else if (Instance().s_isRequestBUBanner && BUAds()) {
        BUAds()->ShowBanner(context);
    }
}

void SDKAdsManager::HiddenBannerView() {
    if (Instance().s_isRequestAdmobBanner) {
        if (Admob()) Admob()->HiddenBannerView();
    } else if (Instance().s_isRequestBUBanner && BUAds()) {
        BUAds()->HiddenBanner();
    }
}

void SDKAdsManager::ShowMediationTestSuite(const std::string& appid) {
    if (Admob()) Admob()->ShowMediationTestSuite(appid);
}

void SDKAdsManager::RequestNativeAd(const std::string&, const std::string& BUAdUnitId) {
    if (BUAds()) BUAds()->RequestNativeAd(BUAdUnitId);
}

void SDKAdsManager::ShowNativeAd(int leftMargin, int bottomMargin, int width, int height, const AdContext& context) {
    if (BUAds()) BUAds()->ShowNativeAd(leftMargin, bottomMargin, width, height, context);
}

bool SDKAdsManager::IsNativeAdReady() {
    return BUAds() && BUAds()->IsNativeAdReady();
}

void SDKAdsManager::HiddenNativeAd() {
    if (BUAds()) BUAds()->HiddenNativeAd();
}

void SDKAdsManager::CloseNativeAd() {
    if (BUAds()) BUAds()->CloseNativeAd();
}

}  // namespace vorn
