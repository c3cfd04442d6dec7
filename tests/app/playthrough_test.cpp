/*
 * Plays levels by touch from the home page through preview and battle to a result, an offer or the
 * pause view, and checks where each button leads and what is kept. Many tests put a small board of
 * their own in place of a level's file, so that one shot is enough to win, lose or keep a ball in
 * the air. That exchange has to happen before the start button is pressed. A second launch within
 * a test starts on the record left by the first, which shows what outlasts a restart.
 */
#include "app/battle_game_test.h"
#include "data/levels/level_data_manager.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "framework/helpers/helper.h"
#include "sdk/ads/statistics_of_clicks.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Takes the place of level 1 in the replay test, where a single shot wins it with three stars.
const BoardText kWonInOneShot{". . . . BH1 5000"};

/// From the home page to a result and back, by touches.
class PlaythroughTest : public BattleGameTest {
protected:
    void StartFromPreview() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(TopView(), "UILevelReviewPanel");
        Tap("StartButton");
        mDriver->Settle();
    }

    /// The same, with `rows` in place of that level's file.
    void StartFromPreview(int number, const BoardText& rows) {
        LevelData level = LevelFromText(rows, 1);
        // The number must be that of the level whose preview is open, or the battle would start on
        // another board.
        level.mLevel = number;
        LevelDataManager::Instance().SetLevelData(std::move(level));
        StartFromPreview();
    }

    void StartLevelTwo(const BoardText& rows) {
        LaunchToHome();
        // With level 1 passed, the play button leads to level 2.
        mDriver->Pass(1);
        Tap("PlayButton");
        StartFromPreview(2, rows);
    }

    void LoseLevelTwo(int coins) {
        StartLevelTwo(kLostInOneShot);
        // The text is an item's id and a count; 1001 stands for coins, so "1001:1000" gives 1000.
        // They are granted before the shot, so the offer opens with the balance in place.
        if (coins > 0) mDriver->Grant("1001:" + std::to_string(coins));
        mDriver->Shoot(90);
        mDriver->Wait("UISubductionPanel");
    }

    /// Aims at the lowest cell, as a beginner would.
    void PlayToTheEnd() {
        // Ends when the battle is over or when the offer to go on after a loss appears, since no
        // shot can be played behind that.
        while (BattleStatus::Current() && TopView() != "UISubductionPanel") {
            const BattleStatus battle = Battle();
            const auto target = battle.cells.empty() ? BattleStatus::LivingCell{.col = 4} : battle.cells.back();
            // Cells are 120 wide and column 4 is the middle, at x = 0. With the launcher at 0, a
            // cell in column 6 and row 8 lies at (240, 264): two columns right, and two rows plus
            // 24 up. Without cells the shot goes to column 4.
            const Vec2 way((target.col - 4) * 120 - battle.launchX, (10 - target.row) * 120 + 24);
            Play(Helper::Vec2Angle(way));
        }
    }

    static int Price() { return CommonTools::PropCost(PropId::SubThree); }
};

TEST_F(PlaythroughTest, ANewPlayerIsTaughtWinsAndFindsTheStarsAfterARestart) {
    LaunchToHome();
    Tap("PlayButton");
    StartFromPreview();
    const std::string hint = CommonTools::FormatLan("Battle_Tutorial");
    EXPECT_THAT(Driver::Labels(), Contains(hint));

    // One press both dismisses the hand and aims.
    mDriver->Down({700, 1000});
    EXPECT_THAT(Driver::Labels(), Not(Contains(hint)));
    mDriver->Up({700, 1000});
    EXPECT_EQ(Battle().state, "ShootState");
    mDriver->Settle();
    PlayToTheEnd();

    ASSERT_EQ(TopView(), "UIPlayResultPanel");
    EXPECT_FALSE(CanTap("HomeButton"));
    const int stars = GlobalData::GetLevelStar(1);
    EXPECT_GT(stars, 0);
    Tap("ContinueButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));

    // The same profile is launched again, so the stars seen from here on come from the saved
    // record.
    LaunchToHome();
    EXPECT_THAT(StarsByLevel(), ElementsAre(stars));
    EXPECT_THAT(Driver::Labels(), Contains(std::to_string(stars)));
    Tap("PlayButton");
    EXPECT_THAT(Driver::Labels(), Contains("2"));
    StartFromPreview();
    EXPECT_THAT(Driver::Views(), ElementsAre("UIBattlePanel"));
}

TEST_F(PlaythroughTest, TheTakeBackButtonIsLeftAsItIsUntilTheFirstRoundBegins) {
    LaunchToHome();
    mDriver->Pass(1);
    Tap("PlayButton");
    // StartFromPreview is not used here, because it settles the game and the start state would be
    // over before it could be looked at.
    mDriver->Tap("StartButton");
    EXPECT_EQ(Battle().state, "StartState");
    EXPECT_TRUE(CanTap(PropId::Rollback));
    mDriver->RunUntil([] { return Battle().state == "AimState"; }, 1, "the first round");
    EXPECT_FALSE(CanTap(PropId::Rollback)) << "nothing to take back yet";
}

TEST_F(PlaythroughTest, TheOfferBoughtAtOnceClearsThreeRowsAndPlayGoesOn) {
    LoseLevelTwo(1000);
    Tap("BuyButton");
    mDriver->Settle();
    EXPECT_THAT(Driver::Views(), ElementsAre("UIBattlePanel"));
    // The six lowest numbers of the losing board are no longer all there is to see: these are the
    // rows left after the purchase, with nothing else on the board.
    EXPECT_THAT(HitPoints(), ElementsAre(11, 22, 33, 44, 55, 66));
    EXPECT_EQ(GlobalData::Coins(), 1000 - Price());

    Play();
    EXPECT_EQ(Battle().round, 2);
}

TEST_F(PlaythroughTest, TheOfferWaitsBehindTheStoreForEnoughCoins) {
    LoseLevelTwo(0);
    mDriver->Seconds(0.5);
    Tap("BuyButton");
    EXPECT_EQ(TopView(), "UIStorePanel");
    // Seven more than the price, so that the purchase below must leave exactly 7 coins.
    mDriver->Grant("1001:" + std::to_string(Price() + 7));
    Tap("CloseButton");
    EXPECT_THAT(Driver::Labels(), Contains(std::to_string(Price() + 7)));

    Tap("BuyButton");
    EXPECT_EQ(GlobalData::Coins(), 7);
}

TEST_F(PlaythroughTest, TheOfferDeclinedShowsTheLossAndStoresNothing) {
    LoseLevelTwo(1000);
    mDriver->Settle();
    // One point near the left edge of the picture and one well outside it. A touch that got
    // through would shoot, and the state would no longer be AimState.
    for (const Vec2 point : {Vec2(30, 900), Vec2(-400, 900)}) {
        mDriver->Down(point);
        mDriver->Up(point);
        EXPECT_EQ(Battle().state, "AimState") << "the offer let a touch through at x = " << point.x;
    }

    Tap("CloseButton");
    EXPECT_THAT(Driver::Labels(), Contains(CommonTools::FormatLan("Result_Lost")));
    EXPECT_THAT(Driver::Labels(), testing::IsSupersetOf({CommonTools::FormatLan("Result_Score"), std::string("–")}))
        << "the score well stays, unwritten";
    EXPECT_FALSE(CanTap("ContinueButton"));
    // The 3 stars are those of level 1, passed during the set-up; the lost level 2 adds no entry.
    EXPECT_THAT(StarsByLevel(), ElementsAre(3));
    EXPECT_EQ(GlobalData::Coins(), 1000);

    Tap("ReturnButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UILevelReviewPanel"));
    EXPECT_FALSE(BattleStatus::Current());
    EXPECT_EQ(StatisticsOfClicks::Instance().GetClickNum(), 1);
}

TEST_F(PlaythroughTest, PauseHoldsTheBallsUntilTheGameIsResumed) {
    StartLevelTwo({"99"});
    mDriver->Shoot(90);
    Tap("PauseButton");
    Tap("HomeButton");
    // Refusing the question returns to the pause view, and the ball must still be in the air five
    // seconds later.
    Tap("NoButton");
    mDriver->Seconds(5);
    EXPECT_EQ(TopView(), "UIPausePanel");
    EXPECT_EQ(Battle().flying, 1);

    Tap("ContinueButton");
    mDriver->Settle();
    EXPECT_THAT(Driver::Views(), ElementsAre("UIBattlePanel"));
    EXPECT_EQ(Battle().round, 1);
}

TEST_F(PlaythroughTest, PauseLeadsToAFreshStartOrHome) {
    StartLevelTwo({"99 . . . 1"});
    Play();
    // Leaves with a shot under way and hits already scored, so that a score of 0 and a full 99
    // below prove a fresh board.
    mDriver->Shoot(60);
    for (const char* button : {"PauseButton", "ReturnButton", "OkButton"}) Tap(button);
    StartFromPreview();
    EXPECT_EQ(Battle().score, 0);
    EXPECT_THAT(HitPoints(), ElementsAre(99, 1));

    for (const char* button : {"PauseButton", "HomeButton", "OkButton"}) Tap(button);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    EXPECT_FALSE(BattleStatus::Current());
    EXPECT_EQ(StatisticsOfClicks::Instance().GetClickNum(), 2);
}

TEST_F(PlaythroughTest, TheSwitchesOfThePauseViewOutlastARestart) {
    StartLevelTwo({"99"});
    // Sound is switched twice and ends as it began, on; Music is switched once and ends off.
    for (const char* button : {"PauseButton", "Sound", "Music", "Sound"}) Tap(button);
    LaunchToHome();
    EXPECT_TRUE(GlobalData::SoundState());
    EXPECT_FALSE(GlobalData::MusicState());
}

TEST_F(PlaythroughTest, TheHelpReachesEveryEntryOnItsTwoPages) {
    StartLevelTwo({"99"});
    Tap("PauseButton");
    Tap("HelpButton");
    // Where the first entry stands; at the start of either page, at the top of the list.
    const auto firstEntry = [] { return UIManager::UIRoot()->FindDescendant("Entry")->WorldPosition().y; };
    const float start = firstEntry();
    // A page opens where the list was left, so each is swept both ways.
    for (const int page : {1, 2}) {
        EXPECT_EQ(firstEntry() == start, page == 1) << "page two opens where page one was left";
        std::set<std::string> seen;
        // The first four swipes pull the list down. Page one already stands at its top, while page
        // two opens where page one ended and is brought back up. The other four then go through to
        // the end.
        for (const auto& [from, to] : {std::pair(600.f, 1400.f), std::pair(1400.f, 600.f)}) {
            for (int swipe = 0; swipe < 4; ++swipe) {
                for (std::string& label : Driver::Labels()) seen.insert(std::move(label));
                mDriver->Down({540, from});
                // The finger stays at the end point for the last moves, so it is at rest when
                // lifted.
                for (const float y : {(from + to) / 2, to, to, to}) mDriver->Move({540, y});
                mDriver->Up({540, to});
            }
        }
        for (const Record_Des& row : TableManager::GetTable<Table_Des>()->m_DataList) {
            // Checked both ways: an entry must be seen on its own page and must not be seen on the
            // other.
            EXPECT_EQ(seen.contains(CommonTools::FormatLan(row.Info)), row.Type == page) << row.Info;
        }
        Tap(page == 1 ? "PageRight" : "CloseButton");
    }
    EXPECT_EQ(TopView(), "UIPausePanel");
}

TEST_F(PlaythroughTest, AnOldLevelReplayedFromTheMapKeepsItsBetterResultAndLeadsBackThere) {
    LaunchToHome();
    for (int level = 1; level <= 2; ++level) GlobalData::UpdateLevel(level, 1, 10);
    mDriver->Frames(1);
    LaunchToHome();
    Tap("MapTab");
    mDriver->Seconds(1);
    Tap("Level1");
    StartFromPreview(1, kWonInOneShot);
    Play();

    // Level 1 rises from one star to three, and level 2 keeps its one.
    EXPECT_THAT(StarsByLevel(), ElementsAre(3, 1));
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("HomeButton");
    mDriver->Seconds(1);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    // The map is part of UIMainPanel, so the view's name alone would not tell it from the home
    // page; a level's button does.
    EXPECT_TRUE(CanTap("/Level1"));
}

}  // namespace
}  // namespace vorn
