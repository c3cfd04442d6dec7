/*
 * Tests the views of the coin bank and the gift pack in the running game, against a local server
 * with a small catalogue. `LaunchOnline` brings up the home page with the bank over it and waits
 * for the server, so that a test starts with its data in place. Passed levels then fill the bank,
 * and a shifted clock runs the gift offer down.
 */
#include "activities/activity_manager.h"
#include "activities/activity_pig_rank.h"
#include "app/battle_game_test.h"
#include "engine/core/time.h"
#include "engine/widgets/label.h"
#include "server/network_manager.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// Any first pass pays 40, whatever its stars. One pass stays below the lower mark of 90, and three
// make 120, above the upper mark of 100.
constexpr char kCatalog[] = R"({"giftCodes": {}, "activities": [
    {"activityId": "bank", "steps": [{"ID": "1", "openLevel": 1, "oneStarCoin": 40, "twoStarCoin": 40,
                                      "threeStarCoin": 40, "minCoin": 90, "maxCoin": 100, "discount": 50}]},
    {"activityId": "giftpack", "steps": [{"ID": "1", "openLevel": 1}]}]})";

class ActivityViews : public BattleGameTest {
protected:
    /// To a home page with the coin bank popped up over it. The day's sign-in is not under test.
    void LaunchOnline() {
        Launch(mServer.GameSettings());
        mDriver->Wait("UICoinBankPanel");
        AwaitServer();
        UIManager::HideUI<UISignPanel>(true);
        mDriver->Seconds(0.4);
    }

    // Waits until no reply is due, so that what was sent has been answered before a test goes on
    // or restarts.
    void AwaitServer() {
        mDriver->RunUntil([] { return !NetworkManager::Instance().IsReplyDue(); }, 30, "the server");
    }

    /// With bricks worth more than any early level's first star.
    void Win(int level) {
        // Shots are repeated until the battle view gives way, so the number of shots does not
        // matter.
        Begin({". . . . BH1 999 999"}, 1, level);
        while (TopView() == "UIBattlePanel") Play();
        mDriver->Seconds(1.5);
    }

    static int Held() { return ActivityManager::GetActivity<Activity_PigRank>()->CollectCoins(); }

    LocalServer mServer{std::nullopt, kCatalog};
};

TEST_F(ActivityViews, OfflineThereAreNoIcons) {
    LaunchToHome();
    // Leaves time for an icon that comes late, which would otherwise go unnoticed.
    mDriver->Seconds(2);
    EXPECT_FALSE(CanTap("CoinBankButton"));
    EXPECT_FALSE(CanTap("GiftButton"));
}

TEST_F(ActivityViews, StarsFlyIntoTheBankOnAFirstPassOnly) {
    LaunchOnline();
    Win(1);
    // 40 coins are far from the mark of 90, so the stars' view appears and not the bank.
    EXPECT_EQ(TopView(), "UICoinBankShowPanel");
    EXPECT_THAT(Driver::Labels(), Contains("+40"));
    mDriver->Seconds(4);
    EXPECT_EQ(TopView(), "UIPlayResultPanel");

    // Level 1 has been passed already, so the result follows directly and the bank stays at 40.
    Win(1);
    EXPECT_EQ(TopView(), "UIPlayResultPanel");
    EXPECT_EQ(Held(), 40);
}

TEST_F(ActivityViews, AFullBankSurvivesARestartAndPaysWhatItShows) {
    LaunchOnline();
    mDriver->Pass(3);
    AwaitServer();
    // The restart shows that the coins were kept.
    LaunchOnline();
    ASSERT_EQ(Held(), 120);
    EXPECT_THAT(Driver::Labels(), Contains("50%"));

    const int before = GlobalData::Coins();
    mDriver->Tap("BreakButton");
    // The second tap comes before the reward appears and must not pay again: the balance grows by
    // 100 once, though 120 were held.
    mDriver->Tap("BreakButton");
    mDriver->Wait("UICoinRewardPanel");
    EXPECT_EQ(GlobalData::Coins(), before + 100);
    mDriver->Frames(2);
    EXPECT_THAT(Driver::Labels(), Contains(std::to_string(before))) << "the pop-up counts up from the old balance";

    mDriver->Seconds(3);
    EXPECT_EQ(TopView(), "UICoinBankPanel");
    EXPECT_THAT(Driver::Labels(), Not(Contains("50%")));
    Tap("BreakButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
}

TEST_F(ActivityViews, AHushedBankNoLongerPopsUp) {
    LaunchOnline();
    Tap("QuietButton");
    // Opening the home page anew gives the bank its occasion to pop up.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIMainPanel>();
    mDriver->Seconds(2);
    EXPECT_THAT(Driver::Views(), Not(Contains("UICoinBankPanel")));
}

TEST_F(ActivityViews, TheGiftPackCountsDownAndThenGoes) {
    constexpr int64_t kHour = 60 * 60 * 1000;
    LaunchOnline();
    Tap("CloseButton");
    // The offer lasts 48 hours, so about 7.5 remain. The half hour keeps the few seconds that the
    // test takes from changing the hour shown.
    Time::SetUnixMs(Time::UnixMs() + 40 * kHour + kHour / 2);
    mDriver->Seconds(1.1);
    const auto clock = [] {
        return UIManager::UIRoot()->FindDescendant("GiftButton")->Find("Time")->Get<Label>()->Text();
    };
    EXPECT_THAT(clock(), StartsWith("7:"));

    const std::string before = clock();
    // Starting right after a tick leaves almost a second in which a change of the clock could only
    // come from the notice below.
    mDriver->RunUntil([&] { return clock() != before; }, 2, "the offer's tick");
    const std::string ticked = clock();
    Time::SetUnixMs(Time::UnixMs() + kHour);
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
    mDriver->Frames(1);
    EXPECT_EQ(clock(), ticked) << "only the offer's tick sets the clock";
    // Longer than the one second between ticks, so that one surely falls within it.
    mDriver->Seconds(1.1);
    EXPECT_THAT(clock(), StartsWith("6:"));

    Tap("GiftButton");
    EXPECT_EQ(TopView(), "UIGiftPackSmallPanel");
    mDriver->Seconds(1.1);
    EXPECT_THAT(Driver::Labels().back(), StartsWith("6:")) << "the pack's own clock takes over";

    Tap("CloseButton");
    // Some 6.5 hours were left, so 8 more end the offer.
    Time::SetUnixMs(Time::UnixMs() + 8 * kHour);
    mDriver->Seconds(1.1);
    EXPECT_FALSE(CanTap("GiftButton"));
}

}  // namespace
}  // namespace vorn
