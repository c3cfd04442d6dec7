/*
 * Follows the ads and the tracked events through whole levels of the running game. `StartLevel`
 * goes from the home page into a level with a simple board, and `Win` clears it and waits for the
 * result. The ads appear as named nodes in the scene, which `IsUp` looks for, and the events are
 * read back as text.
 */
#include "app/battle_game_test.h"
#include "data/levels/level_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "sdk/sdk_manager.h"
#include "support/reports.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class AdsAndAnalyticsTest : public BattleGameTest {
protected:
    /// From the home page, through the preview, on a board that one shot clears.
    void StartLevel(int number) {
        // Passes the levels before it, so that the wanted one is next.
        mDriver->Pass(number - 1);
        Tap("PlayButton");
        LevelData level = LevelFromText({". . . . BH1 9"}, 1);
        level.mLevel = number;
        // Swapped in after the preview has opened and before the battle starts. The number is set
        // by hand, as the events report it.
        LevelDataManager::Instance().SetLevelData(std::move(level));
        Tap("StartButton");
        mDriver->Settle();
    }

    void Win() {
        mDriver->Shoot(90);
        mDriver->Wait("UIPlayResultPanel");
        mDriver->Seconds(1.5);
    }

    // A node that is missing and one that is switched off both count as not up.
    static bool IsUp(std::string_view ad) {
        const Node* card = Scene::Root().Find(ad);
        return card && card->IsActive();
    }
};

TEST_F(AdsAndAnalyticsTest, APlayedLevelLeavesExactlyItsEvents) {
    LaunchToHome();
    StartLevel(2);
    mDriver->Tap(PropId::Boom);
    mDriver->Seconds(1.5);
    Win();
    // Taken from the record, since both depend on how the level was played; they are put into the
    // expected event below.
    const int score = GlobalData::_GameRecord().scoreData.back();
    const int stars = GlobalData::GetLevelStar(2);
    Tap("UIPlayResultPanel/Card/ContinueButton");

    // A pattern, because the duration varies: one digit from 1 to 9. The backslashes keep the
    // outer braces literal in it, and the braces are doubled for `fmt`.
    const std::string stage = fmt::format(
        R"(kq_stage \{{"ball_name":2001,"duration":[1-9],"first_time":true,"item_1":1,"item_if":true,"level_name":2,)"
        R"("passed":false,"ruby_If":false,"score":{},"square_num":2,"star":{},"state":true,"top_level":2\}})",
        score, stars);
    // `ElementsAre` also fixes the order and rules out further events.
    EXPECT_THAT(TrackedEvents(), ElementsAre(R"(kq_login {"login":1})", R"(kq_newlogin {"firstLogin":1})",
                                             R"(kq_item {"item_if":1,"level_name":2,"ruby_If":false,"top_level":2})",
                                             MatchesRegex(stage)));
}

TEST_F(AdsAndAnalyticsTest, ARegularSeesEachAdInItsPlace) {
    LaunchToHome();
    // Gives a new profile the counters of someone who has played for a while, before the level
    // that is to show the ads.
    Prefs::Instance().SetInt("bannerNum", 15);
    Prefs::Instance().SetInt("clickNum", 2);
    StartLevel(16);
    EXPECT_TRUE(IsUp("BannerAd"));
    Win();
    EXPECT_TRUE(IsUp("RectangleAd"));

    UIManager::OpenUI<UIDescriptionPanel>();
    mDriver->Frames(1);
    // The rectangle must not lie over a view opened above the result.
    EXPECT_FALSE(IsUp("RectangleAd"));
    UIManager::HideUI<UIDescriptionPanel>(true);

    Tap("UIPlayResultPanel/Card/ContinueButton");
    EXPECT_TRUE(IsUp("InterstitialAd"));
    EXPECT_FALSE(IsUp("RectangleAd"));
    Tap("CloseAd");
    EXPECT_FALSE(IsUp("InterstitialAd"));
}

TEST_F(AdsAndAnalyticsTest, AFullScreenAdKeepsTouchesFromTheBoard) {
    Begin({"99"});
    SDKManager::Instance().ShowRewardedAd(0, 0, 0, 0);
    // On the bare board, a press and release like this would be taken as aiming; the state must
    // stay as it was.
    mDriver->Down({540, 900});
    mDriver->Up({540, 900});
    mDriver->Seconds(0.3);
    EXPECT_EQ(Battle().state, "AimState");
}

TEST_F(AdsAndAnalyticsTest, AnOfflineOwnerOfTheAdFreePropSeesNoneAfterARestart) {
    LaunchToHome();
    // The same counters as in the test of the regular player, who does see the banner.
    Prefs::Instance().SetInt("bannerNum", 15);
    Prefs::Instance().SetInt("clickNum", 2);
    mDriver->Grant("1008:1");

    // Starts the game again, so that the status has to come from what was kept.
    LaunchToHome();
    EXPECT_TRUE(SDKManager::Instance().GetClearAdStatus());
    EXPECT_FALSE(IsUp("BannerAd"));
    // No room may be left at the bottom for a banner that does not come.
    EXPECT_EQ(Device::Instance().bottomStrip, 0);
    EXPECT_EQ(Prefs::Instance().GetInt("clickNum"), 0);
}

}  // namespace
}  // namespace vorn
