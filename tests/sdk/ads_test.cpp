#include "engine/core/time.h"
#include "platform/local/host.h"
#include "sdk/ads/sdk_ads_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/sdk_test.h"
#include "support/wait_until.h"

namespace vorn {
namespace {

using namespace testing;
using AdsTest = SdkTest;

// The "commercial" values by which TakeActions() picks the records of one kind of ad.
constexpr int kInterstitial = 1;
constexpr int kVideo = 5;
constexpr int kBanner = 6;

TEST_F(AdsTest, ARecordHasEveryKeyInOrderAndIsMirroredToAnalytics) {
    // The extra 500 milliseconds show that times are cut to whole seconds: the record says
    // 1700000000.
    Time::SetUnixMs(1'700'000'000'500);
    Start();
    EXPECT_EQ(TakeRecords().front(),
              "uptime2=1700000000&player_time=1700000000&scene=1&action=101&ad_source=0&commercial=1&failure=0"
              "&remove_ads=0&reserve1=0&reserve2=0&reserve3=&reserve4=1.3.5&scene1=0&cid=0&completion=0&retry_show=0"
              "&mediation_type=1");
    EXPECT_EQ(ReadJournal("ads").front()["table"], "pomvi_ads");
    // The mirrored record is the second analytics entry. It keeps action as a text, but reserve3,
    // which has no value in the record, arrives as the number 0.
    const nlohmann::json mirror = ReadJournal("analytics").at(1);
    EXPECT_EQ(mirror["event"], "vorn_ad");
    EXPECT_EQ(mirror["properties"]["action"], "101");
    EXPECT_EQ(mirror["properties"]["reserve3"], 0);

    RunSeconds(1);
    TakeRecords();
    // The clock moves by 29.5 seconds, yet reserve1 becomes 30, the difference of the whole
    // seconds 1700000030 and 1700000000.
    Time::SetUnixMs(1'700'000'030'000);
    SDKAdsManager::RequestInterstitialAd("unit", "unit");
    EXPECT_THAT(TakeRecords(), ElementsAre(HasSubstr("&reserve1=30&"), HasSubstr("&action=105&")));

    EXPECT_EQ(AdReport::SourceCode("com.vungle.mediation.VungleAdapter"), 5);
    EXPECT_EQ(AdReport::SourceCode("com.pomvi.ad.mintegral.RewardVideo"), 14);
}

// With no ad to be had, both lists hold 101 four times. The later request for a video gets four
// attempts of its own. The banner leaves just three records in the same three seconds, so it is
// not tried again.
TEST_F(AdsTest, AFreshRequestIsGoodForFourAttempts) {
    LocalAds::Get().script.noFill = true;
    Start();
    RunSeconds(3);
    EXPECT_EQ(TakeActions(kInterstitial), "101 8 101 8 104 101 8 104 101 8 104 104");

    SDKAdsManager::RequestRewardedVideoAd("unit", "unit");
    RunSeconds(3);
    EXPECT_EQ(TakeActions(kVideo), "101 8 104 101 8 104 101 8 104 101 8 104");

    Sdk().PreBottomBannerAd();
    RunSeconds(3);
    EXPECT_THAT(TakeRecords(), ElementsAre(_, _, AllOf(HasSubstr("action=104"), HasSubstr("failure=4"))));
}

TEST_F(AdsTest, AShowWithNothingLoadedSaysWhetherOneIsOnItsWay) {
    LocalAds::Get().script.noFill = true;
    StartAndSettle();
    // No frame runs between the two shows. The first finds nothing under way and reports 2, then
    // starts a request; the second finds that request open and reports 1.
    for (const char* state : {"2", "1"}) {
        SDKAdsManager::ShowInterstitialAd({.cid = 20});
        EXPECT_THAT(TakeRecords(),
                    ElementsAre(HasSubstr("action=102"),
                                ContainsRegex(fmt::format("action=10&.*failure={0}.*reserve2={0}.*cid=20", state)),
                                ContainsRegex("action=101.*cid=0"), _));
    }
}

// Being offline gives failure 2, unlike the 4 of a missing ad. Once the network is back the test
// makes no request itself, so the interstitial, the video and the banner must all be asked for
// again by the manager.
TEST_F(AdsTest, WhatIsMissingIsRequestedWhenTheNetworkReturns) {
    LocalJavaSide::Get().SetNetworkReachable(false);
    StartAndSettle();
    Sdk().PreCenterBannerAd();
    RunSeconds(1);
    EXPECT_THAT(TakeRecords().back(), ContainsRegex("action=104.*failure=2"));

    LocalJavaSide::Get().SetNetworkReachable(true);
    RunSeconds(1);
    EXPECT_TRUE(SDKAdsManager::IsInterstitialReady());
    EXPECT_TRUE(Sdk().IsRewardedVideoReady());
    EXPECT_TRUE(IsUp("BannerAd"));
}

TEST_F(AdsTest, ClosingAnInterstitialLoadsExactlyOneMore) {
    StartAndSettle();
    Sdk().ShowInterstitialAd(0, 16, 0, 0);
    RunFrames();
    EXPECT_EQ(TakeActions(kInterstitial), "102 1");

    // The load starts after the close. A second one would lengthen the list below.
    Click("CloseAd");
    RunSeconds(1);
    EXPECT_EQ(TakeActions(kInterstitial), "7 101 8 101 106 103");
    EXPECT_EQ(mHeard, Lines{"interstitial closed"});
    EXPECT_FALSE(IsUp("InterstitialAd"));
}

// The local video runs for five seconds: nothing is heard at 4.9, and by 5.1 the reward and the
// close have both arrived, in that order.
TEST_F(AdsTest, AVideoWatchedToTheEndPaysBeforeItCloses) {
    StartAndSettle();
    Sdk().ShowRewardedAd(0, 0, 0, 0);
    RunSeconds(4.9);
    EXPECT_THAT(mHeard, IsEmpty());
    RunSeconds(0.2);
    EXPECT_EQ(mHeard, (Lines{"rewarded", "closed"}));
    EXPECT_EQ(TakeActions(kVideo), "102 3 101 105 4 101 8 7 101 106");
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothing) {
    StartAndSettle();
    Sdk().ShowRewardedAd(0, 0, 0, 0);
    RunSeconds(1);
    Click("CloseAd");
    // Still silent after 0.4 seconds, because the close is held back for half a second in case a
    // reward follows.
    RunSeconds(0.4);
    EXPECT_THAT(mHeard, IsEmpty());
    RunSeconds(6);
    EXPECT_EQ(mHeard, Lines{"closed"});
}

TEST_F(AdsTest, ALateRewardCountsOnlyWithinHalfASecondOfTheClose) {
    StartAndSettle();
    LocalAds::Get().script.rewardLateBy = 0.1f;
    Sdk().ShowRewardedAd(0, 0, 0, 0);
    RunSeconds(5.4);
    EXPECT_THAT(mHeard, IsEmpty());
    RunSeconds(1);
    // Empties the list as well, so that the second show is judged by its own callbacks.
    EXPECT_EQ(std::exchange(mHeard, {}), (Lines{"rewarded", "closed"}));
    EXPECT_EQ(TakeActions(kVideo), "102 3 7 101 8 4 103 101 105 101 105");

    LocalAds::Get().script.rewardLateBy = 0.8f;
    Sdk().ShowRewardedAd(0, 0, 0, 0);
    RunSeconds(7);
    EXPECT_EQ(mHeard, Lines{"closed"});
    EXPECT_EQ(TakeActions(kVideo), "102 3 7 101 8 103 101 105 4");
}

TEST_F(AdsTest, CallbacksThatAreNotWaitedForArriveAllTheSame) {
    LocalAds::Get().SetWaitForCallbacks(false);
    StartAndSettle();
    Sdk().ShowRewardedAd(0, 0, 0, 0);
    RunSeconds(5);
    // Callbacks now arrive in their own time, so a fixed number of frames would not do. Frames run
    // until both are there.
    ASSERT_TRUE(WaitUntil([this] { RunFrames(); }, [this] { return mHeard.size() == 2; }));
    EXPECT_EQ(mHeard, (Lines{"rewarded", "closed"}));

    // The game ends with a callback under way.
    Sdk().ShowInterstitialAd(0, 0, 0, 0);
}

// Two requests and the hiding come before any frame has run, so the banner is still loading. One
// load results, and the finished banner stays down and takes no strip of the screen.
// ShowBannerAd() then puts it up at once, without a frame in between.
TEST_F(AdsTest, ABannerHiddenWhileItLoadsStaysHiddenUntilShown) {
    StartAndSettle();
    Sdk().PreBottomBannerAd();
    Sdk().PreBottomBannerAd();
    Sdk().HideBannerAd();
    RunSeconds(1);
    EXPECT_EQ(TakeActions(kBanner), "101 8 101 106 103 1");
    EXPECT_FALSE(IsUp("BannerAd"));
    EXPECT_EQ(Device::Instance().bottomStrip, 0);

    Sdk().ShowBannerAd(0, 0, 0, 0);
    EXPECT_TRUE(IsUp("BannerAd"));
    EXPECT_EQ(Device::Instance().bottomStrip, LocalAds::kStripHeight);
}

TEST_F(AdsTest, TheRectangleReplacesTheBannerAndStandsOnlyWhereThereIsRoom) {
    StartAndSettle();
    Sdk().PreBottomBannerAd();
    RunSeconds(1);
    Sdk().PreCenterBannerAd();
    RunSeconds(1);
    EXPECT_FALSE(IsUp("BannerAd"));
    // The question is asked anew as frames run: the rectangle goes when the room does and returns
    // without another request.
    for (const bool room : {true, false, true}) {
        Host::Instance().hasRoomInCentre = [room] { return room; };
        RunFrames();
        EXPECT_EQ(IsUp("RectangleAd"), room);
    }
}

// The cases sit on both sides of the limits. Level 15 gets no interstitial even after 9 clicks,
// levels 16 and 40 need more than 2, and level 41 is content with 2. A due interstitial sets the
// count back to 0; otherwise it stays.
TEST_F(AdsTest, InterstitialsAreDueByLevelAndClicks) {
    StartAndSettle();
    StatisticsOfClicks& counter = StatisticsOfClicks::Instance();
    const std::tuple<int, int, bool> cases[] = {{15, 9, false}, {16, 2, false}, {16, 3, true},
                                                {40, 2, false}, {41, 1, false}, {41, 2, true}};
    for (const auto& [level, clicks, due] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} clicks", level, clicks));
        counter.ClearClickNum();
        for (int i = 0; i < clicks; ++i) counter.AddClicksNum();
        counter.IsNum(level, counter.GetClickNum());
        EXPECT_EQ(counter.GetClickNum(), due ? 0 : clicks);
        // TakeRecords() also clears the records, so each case sees its own show alone, marked by
        // the level as cid.
        EXPECT_EQ(Matches(Contains(ContainsRegex(fmt::format("action=102.*&cid={}&", level))))(TakeRecords()), due);
    }
    // The clicks of all the cases together, 9 + 2 + 3 + 2 + 1 + 2. ClearClickNum() leaves this
    // count alone.
    EXPECT_EQ(counter.GetShowBannerNum(), 19);

    counter.ShowBottomBannerAD(14);
    counter.ShowCenterBannerAD(14);
    EXPECT_EQ(TakeActions(kBanner), "");
    counter.ShowCenterBannerAD(15);
    EXPECT_EQ(TakeActions(kBanner), "101 8");
}

TEST_F(AdsTest, TheAdFreePropEndsAllButTheVideosAsSoonAsItIsGranted) {
    // Saved before the start, so that the banner comes up without the test asking for it.
    Prefs::Instance().SetInt("bannerNum", 15);
    StartAndSettle();
    // Another prop leaves the banner standing, so it is the ad-free prop that takes it down and
    // not just any grant.
    GlobalData::AddProp(PropId::Boom, 1);
    EXPECT_TRUE(IsUp("BannerAd"));

    GlobalData::AddProp(PropId::ADFree, 1);
    Sdk().ShowInterstitialAd(0, 0, 0, 0);
    Sdk().PreBottomBannerAd();
    Sdk().PreCenterBannerAd();
    RunSeconds(1);
    EXPECT_THAT(TakeRecords(), IsEmpty());
    EXPECT_FALSE(IsUp("BannerAd"));
    EXPECT_EQ(Device::Instance().bottomStrip, 0);

    Sdk().ShowRewardedAd(0, 0, 0, 0);
    EXPECT_TRUE(IsUp("RewardedAd"));
}

TEST_F(AdsTest, ConsentChangesReachLaterRequestsButNotTheMediationNetworks) {
    std::vector<ConsentArguments> told;
    for (const auto network : {MediationNetwork::Vungle, MediationNetwork::Chartboost, MediationNetwork::Tapjoy}) {
        LocalAds::Get().RegisterNetwork(network, [&told](const ConsentArguments& given) { told.push_back(given); });
    }
    // Makes a new banner request each time, because consent shows in what a request carries: "npa"
    // is present when ads must not be personalised.
    const auto isPersonalised = [this] {
        Sdk().PreBottomBannerAd();
        RunSeconds(1);
        return !LocalAds::Get().LastRequest().extras.contains("npa");
    };
    // Consent given before the start does not reach the first request; the same call after the
    // start does.
    Sdk().GDPRAgreedStatus(true);
    StartAndSettle();
    EXPECT_FALSE(isPersonalised());

    Sdk().GDPRAgreedStatus(true);
    EXPECT_TRUE(isPersonalised());
    EXPECT_TRUE(LocalJavaSide::Get().AdmobConsentStatus());

    Sdk().CloseSpecialAD();
    EXPECT_FALSE(isPersonalised());
    EXPECT_FALSE(JavaSide::Instance().checkIfGDPRAgreedAdStayInformed());
    // One call for each of the three networks, although consent changed again after the start.
    EXPECT_EQ(told, (std::vector<ConsentArguments>{{2, "1.0.0"}, {true}, {"0"}}));
}

// Requesting, hiding and showing must all be harmless, and not even a record is written.
TEST_F(AdsTest, WithoutAnApplicationIdNothingIsLoadedOrShown) {
    GameConfig::Instance().ADMOB_APP_ID = "";
    StartAndSettle();
    Sdk().PreBottomBannerAd();
    Sdk().HideBannerAd();
    EXPECT_FALSE(SDKAdsManager::ShowRewardedVideoAd({}));
    EXPECT_THAT(ReadJournal("ads"), IsEmpty());
}

}  // namespace
}  // namespace vorn
