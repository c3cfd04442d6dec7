/*
 * Checks which ad network serves the banner and the interstitial for a given cloud setting, and
 * how the second network behaves once it is chosen. The setting goes into GameConfig before
 * StartAndSettle, because the SDK is started with it. The parameterised test then asks for both
 * ads and looks for their cards in the scene. The other tests name network 1002 alone, play its
 * callbacks by sending messages to the object SDKBUAdsUtil, and read the result from the last
 * report, from mHeard or from the loading state.
 */
#include "engine/core/time.h"
#include "sdk/ads/sdk_ads_manager.h"
#include "sdk/ads/sdk_bu_ads_manager.h"
#include "sdk/sdk_test.h"

namespace vorn {
namespace {

using namespace testing;

struct CloudCase {
    const char* name;
    const char* section;
    bool showsInterstitial;
    bool showsBanner;
    // Set only for the text that does not parse. Lists with odd entries must log nothing.
    size_t errors = 0;

    // Lets GoogleTest name a failing case instead of dumping its bytes.
    friend void PrintTo(const CloudCase& self, std::ostream* out) { *out << self.name; }
};

class CloudSectionTest : public SdkTest, public WithParamInterface<CloudCase> {};

TEST_P(CloudSectionTest, DecidesWhichAdsAppear) {
    GameConfig::Instance().cloudAdSection = GetParam().section;
    StartAndSettle();
    Sdk().PreBottomBannerAd();
    Sdk().ShowInterstitialAd(0, 0, 0, 0);
    RunSeconds(1);
    EXPECT_EQ(IsUp("InterstitialAd"), GetParam().showsInterstitial);
    EXPECT_EQ(IsUp("BannerAd"), GetParam().showsBanner);
    EXPECT_THAT(Log::Errors(), SizeIs(GetParam().errors));
}

// Where no entry names 1001 or 1002, both cards appear, as they do without a list. An entry that
// is no object still holds its place: a bare "1002" in front gives the same result as the unknown
// id 7 there.
const CloudCase kCloudCases[] = {
    {"NotJson", "{ad_platform", true, true, 1},
    {"NoList", R"({"other": 1})", true, true},
    {"UnknownOnly", R"({"ad_platform": [{"id": "7"}, {}]})", true, true},
    {"SecondOnly", R"({"ad_platform": [{"id": "1002"}]})", false, false},
    {"SecondPreferred", R"({"ad_platform": [{"id": "1002"}, {"id": "1001"}]})", true, false},
    {"AdmobPreferred", R"({"ad_platform": [{"id": "1001"}, {"id": "1002"}]})", true, true},
    {"UnknownPreferred", R"({"ad_platform": [{"id": "7"}, {"id": "1001"}, {"id": "1002"}]})", false, true},
    {"UnknownThenSecond", R"({"ad_platform": [{"id": "7"}, {"id": "1002"}]})", false, false},
    {"OddEntriesNameNoNetwork", R"({"ad_platform": [{"id": "1002"}, 5, {"id": 1001}, {"id": "1001"}]})", true, false},
    {"OddFirstEntry", R"({"ad_platform": ["1002", {"id": "1001"}, {"id": "1002"}]})", false, true},
    {"ListOfNoObjects", R"({"ad_platform": [null, [1001]]})", true, true},
};
INSTANTIATE_TEST_SUITE_P(Ads, CloudSectionTest, ValuesIn(kCloudCases));

class SecondNetworkTest : public SdkTest {
protected:
    SecondNetworkTest() {
        // The SdkTest constructor has already laid game.json over the settings, so this value is
        // not overwritten.
        GameConfig::Instance().cloudAdSection = R"({"ad_platform": [{"id": "1002"}]})";
        StartAndSettle();
    }

    static void Send(std::string_view method, const std::string& text) { SendToObject("SDKBUAdsUtil", method, text); }
    static const std::string& LastReport() { return SDKBUAdsManager::Instance()->LastReport(); }
};

TEST_F(SecondNetworkTest, LoadsForEverAndSendsNoReport) {
    SDKAdsManager::RequestInterstitialAd("unit", "unit");
    EXPECT_THAT(LastReport(), ContainsRegex("action=106&ad_source=10&.*=WMInterstitialCustomEvent&.*type=10$"));
    SDKAdsManager::ShowInterstitialAd({});
    EXPECT_THAT(LastReport(), ContainsRegex("action=10&.*failure=1"));
    EXPECT_FALSE(Sdk().IsRewardedVideoReady());
    // ReadJournal gives the whole journal, so this covers the start of the SDK too.
    EXPECT_THAT(ReadJournal("ads"), IsEmpty());
}

TEST_F(SecondNetworkTest, ItsBannersTellNoTimes) {
    for (int request = 0; request < 2; ++request) {
        Sdk().PreBottomBannerAd();
        Time::SetUnixMs(Time::UnixMs() + 30'000);
    }
    // A minute of clock time has passed since the first request, yet reserve1 stays 0.
    Send("SDKBUBannerAdLoaded", "");
    EXPECT_THAT(LastReport(), ContainsRegex("scene=6&action=103&.*&reserve1=0&"));
    Sdk().PreBottomBannerAd();
    EXPECT_THAT(LastReport(), ContainsRegex("scene=6&action=8&"));
}

TEST_F(SecondNetworkTest, ItsCallbacksAreRelayedAndRetried) {
    SDKAdsManager& router = SDKAdsManager::Instance();
    router.SDKAdsRewardVideoOnAdOpening.Add({this, [this] { mHeard.emplace_back("opening"); }});
    router.SDKAdsRewardVideoOnAdStarted.Add({this, [this] { mHeard.emplace_back("started"); }});
    router.SDKAdsInterstitialOnAdFailedToLoad.Add(
        {this, [this](AdAdapter&, const AdEventArgs& args) { mHeard.push_back(args.message); }});
    for (const char* step : {"Show", "Reward", "Close"}) Send(fmt::format("SDKBURewardVideoDid{}", step), "slot");
    EXPECT_EQ(mHeard, (Lines{"started", "opening", "rewarded", "closed"}));

    // Three failures in a row each start another load, and the fourth gives up.
    for (const bool retries : {true, true, true, false}) {
        Send("SDKBUInterstitialDidFailToLoad", "");
        EXPECT_EQ(SDKAdsManager::IsInterstitialAdLoading(), retries);
    }
    EXPECT_EQ(mHeard.back(), "no fill");
}

}  // namespace
}  // namespace vorn
