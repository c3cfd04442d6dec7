/*
 * Plays battles on small text boards through the driver and checks what a player would notice: hit
 * points, labels, buttons that take taps and the view on top, along with stored stock, coins and
 * stars. A test opens its board with `Begin`, which launches the game to its home page first if no
 * driver is running, then taps or shoots and reads the live battle and the player's record. Stock
 * and coins belong to the profile, so tests compare with a count read beforehand or empty the
 * stock themselves.
 */
#include <fmt/format.h>

#include "app/battle_game_test.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class BattleViewTest : public BattleGameTest {
protected:
    /// Also waits out the second in which the button ignores another click.
    void UseProp(const char* id) {
        mDriver->Tap(id);
        mDriver->Seconds(1.1);
    }

    // Adds the negative of the present count, so the stock ends at zero whatever a new profile
    // holds.
    static void DropStock(const char* id) { GlobalData::AddProp(id, -GlobalData::PropCount(id)); }
};

TEST_F(BattleViewTest, MissileAndRowSweepActOnTheBoardAndComeOutOfStock) {
    Begin({"30 . 9", "6"});
    // Read from one prop but compared with both below, so the test relies on a new profile holding
    // equally many of each.
    const int stock = GlobalData::PropCount(PropId::Boom);

    UseProp(PropId::Boom);
    // Every block loses a third: 30 becomes 20, 9 becomes 6, and the 6 on the second row becomes
    // 4.
    EXPECT_THAT(HitPoints(), ElementsAre(20, 6, 4));
    UseProp(PropId::SubOne);
    // The sweep takes the lower row, here the single block with 4 left.
    EXPECT_THAT(HitPoints(), ElementsAre(20, 6));

    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), stock - 1);
    EXPECT_EQ(GlobalData::PropCount(PropId::SubOne), stock - 1);
    // One of the three blocks is gone, which gives the 33%.
    EXPECT_THAT(Driver::Labels(), IsSupersetOf<std::string>({"16", "33%", "x" + std::to_string(stock - 1)}));
}

TEST_F(BattleViewTest, MoreBallsAndTheShieldWorkOnceARound) {
    Begin({"99"}, 20);
    UseProp(PropId::Addball);
    UseProp(PropId::Shield);
    // The prop adds 15 balls to the level's 20, for the current round alone.
    EXPECT_EQ(Battle().balls, 35);
    EXPECT_EQ(GlobalData::UsePropNum(), 2);
    EXPECT_FALSE(CanTap(PropId::Addball));
    EXPECT_FALSE(CanTap(PropId::Shield));

    Play();
    EXPECT_EQ(Battle().balls, 20);
    EXPECT_TRUE(CanTap(PropId::Addball));
    EXPECT_TRUE(CanTap(PropId::Shield));
}

TEST_F(BattleViewTest, TakeBackShowsNoPriceAndUndoesTheShotWithItsScore) {
    // The 1 stands in column 4, straight above the balls, so the default shot at 90 degrees breaks
    // it and leaves one block of two: 50%.
    Begin({"99 . . . 1"});
    DropStock(PropId::Rollback);
    DropStock(PropId::Boom);
    const int price = CommonTools::PropCost(PropId::Rollback);
    // With no stock left, taking back is paid in coins. The 5 on top must remain, which shows that
    // the price was charged exactly once.
    mDriver->Grant("1001:" + std::to_string(price + 5));
    const auto before = Battle().cells;
    EXPECT_THAT(Driver::Labels(), Contains(std::to_string(CommonTools::PropCost(PropId::Boom))));
    EXPECT_THAT(Driver::Labels(), Not(Contains(std::to_string(price))));
    // Before the first shot there is nothing to undo, and after the undo there is nothing again.
    EXPECT_FALSE(CanTap(PropId::Rollback));

    Play();
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"11", "50%"}));
    UseProp(PropId::Rollback);
    EXPECT_EQ(Battle().cells, before);
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"0", "0%"}));
    EXPECT_EQ(GlobalData::Coins(), 5);
    EXPECT_FALSE(CanTap(PropId::Rollback));
}

TEST_F(BattleViewTest, ASecondClickWithinASecondIsIgnored) {
    Begin({"81"});
    mDriver->Tap(PropId::Boom);
    mDriver->Settle();
    UseProp(PropId::Boom);
    // One third off 81 leaves 54; had the second click counted, another third would have left 36.
    EXPECT_THAT(HitPoints(), ElementsAre(54));
}

TEST_F(BattleViewTest, APropOutOfStockCostsCoinsOrOpensTheStore) {
    Begin({"81"});
    DropStock(PropId::Boom);
    // Enough for exactly one use: the first click spends it all, the second finds neither stock
    // nor coins and must leave the block at 54.
    mDriver->Grant("1001:" + std::to_string(CommonTools::PropCost(PropId::Boom)));
    UseProp(PropId::Boom);
    EXPECT_EQ(GlobalData::Coins(), 0);

    UseProp(PropId::Boom);
    EXPECT_EQ(TopView(), "UIStorePanel");
    EXPECT_THAT(HitPoints(), ElementsAre(54));
}

TEST_F(BattleViewTest, AWinByAPropIsStoredOnce) {
    Begin({"5000 5000"});
    mDriver->Tap(PropId::SubOne);
    EXPECT_EQ(TopView(), "UIBattlePanel");
    mDriver->Wait("UIPlayResultPanel");
    // Announces the cleared board a second time. `ElementsAre(3)` then allows exactly one stored
    // entry, so a win appended twice would fail.
    UIEvents::Instance().Notify(UIEvt::ClearAll);

    EXPECT_THAT(StarsByLevel(), ElementsAre(3));
    EXPECT_THAT(Driver::Labels(), Contains("10030").Times(2));
    EXPECT_TRUE(CanTap("ContinueButton"));
}

TEST_F(BattleViewTest, RecallTakesThePlaceOfThePropsWhileBallsFly) {
    Begin({"99"}, 50);
    mDriver->Shoot(20);
    mDriver->Seconds(0.3);
    EXPECT_FALSE(CanTap(PropId::Boom));

    Tap("Recall");
    mDriver->RunUntil([] { return CanTap(PropId::Boom); }, 1, "the props to come back");
    // A recalled shot still uses up its round.
    EXPECT_EQ(Battle().round, 1);
    EXPECT_FALSE(CanTap("Recall"));
}

TEST_F(BattleViewTest, TheGoldLineIsSwitchedByThoseWhoOwnIt) {
    Begin({"99"});
    Tap("AimButton");
    EXPECT_EQ(TopView(), "UIStorePanel");
    Tap("CloseButton");

    mDriver->Grant("1009:1");
    for (const bool gold : {true, false}) {
        Tap("AimButton");
        EXPECT_EQ(GameCore::Instance().scene()->isVipAim(), gold);
    }
    // Tapping the aim button must not be taken for a shot.
    EXPECT_EQ(Battle().round, 0);
}

TEST_F(BattleViewTest, TheFirstTwoStarMarksStandAtTheirScoresShareOfTheGoal) {
    struct Case {
        std::string_view row;
        float first, second;  // on a bar from -300 to 300
    };
    const auto markAt = [](std::string_view mark) { return UIManager::UIRoot()->FindDescendant(mark)->Position().x; };
    // Launched here because `Begin` launches only when no driver is running; otherwise the game
    // would start after the first row had been put into the table.
    LaunchToHome();
    // The bar is 600 wide, so a score of 55 out of 100 stands at -300 + 0.55 * 600 = 30. Without
    // scores of their own, the first two marks stand at a quarter and three quarters, -150 and
    // 150.
    for (const auto& [row, first, second] :
         {Case{R"({"ID": "1", "OneStarScore": 50, "TwoStarScore": 55, "ThreeStarScore": 100})", 0, 30},
          Case{R"({"ID": "1", "OneStarScore": 90, "TwoStarScore": 95, "ThreeStarScore": 100})", 240, 270},
          Case{R"({"ID": "1", "ThreeStarScore": 100})", -150, 150}}) {
        TableManager::FillTable<Table_Level>(fmt::format("[{}]", row));
        Begin({"9"});
        EXPECT_FLOAT_EQ(markAt("Star1"), first) << row;
        EXPECT_FLOAT_EQ(markAt("Star2"), second) << row;
        EXPECT_FLOAT_EQ(markAt("Star3"), 300) << row;
    }
}

TEST_F(BattleViewTest, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
    LaunchToHome();
    // Empties the screen first, so that the menu found below can only have come from the failed
    // opening.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(99999);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    EXPECT_FALSE(BattleStatus::Current());
    // Taking the errors also keeps `Quit` from failing the test over them at tear-down.
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace vorn
