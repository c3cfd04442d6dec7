/*
 * Plays short battles on boards written as text, sends prop events into them and compares the
 * cells, coins and round with worked-out results. The fixture first gives the player a fixed
 * number of coins, and Spent measures the balance against it, so the tests need no prices of their
 * own.
 */
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "gameplay/battle_test.h"
#include "gameplay/states/round_states.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class PropTest : public BattleTest {
protected:
    static constexpr int kCoins = 10000;

    PropTest() { GlobalData::SetGameRecord({.coin = kCoins}); }
    static int Spent() { return kCoins - GlobalData::Coins(); }
};

TEST_F(PropTest, StockIsSpentBeforeCoinsButTheContinueOfferAlwaysCostsCoins) {
    GlobalData::AddProp(PropId::Boom, 1);
    GlobalData::AddProp(PropId::SubThree, 1);
    Begin({"99", "", "", "99"});
    Use(SceneEvt::PropMissile);
    EXPECT_EQ(std::pair(GlobalData::PropCount(PropId::Boom), Spent()), std::pair(0, 0));
    Use(SceneEvt::PropMissile);
    Use(SceneEvt::PropClearLine3);
    // The Boom in stock pays for the first missile and coins for the second. PropClearLine3 takes
    // coins although a SubThree is in stock, so the count checked next is still 1.
    EXPECT_EQ(Spent(), CommonTools::PropCost(PropId::Boom) + CommonTools::PropCost(PropId::SubThree));
    EXPECT_EQ(GlobalData::PropCount(PropId::SubThree), 1);
}

TEST_F(PropTest, APropThatCannotActCostsNothing) {
    Begin({"99"});
    Use(SceneEvt::PropAddBall);
    Use(SceneEvt::PropRebound);
    const int spent = Spent();
    for (const SceneEvt prop : {SceneEvt::PropAddBall, SceneEvt::PropRebound, SceneEvt::PropBackRound}) Use(prop);
    EXPECT_EQ(Spent(), spent);
    EXPECT_EQ(Count(UIEvt::PropUseResult), 2);
}

TEST_F(PropTest, AddedBallsLastOneRound) {
    Begin({". . . . 99"}, 20);
    Use(SceneEvt::PropAddBall);
    Play();
    EXPECT_THAT(Cells(), ElementsAre("", ". . . . 64"));
    EXPECT_EQ(scene().currentBalls(), 20);
}

TEST_F(PropTest, TheMissileTakesAThirdRoundedUp) {
    Begin({"10 3 1 I LH F6/1"});
    Use(SceneEvt::PropMissile);
    // A third rounded up is 4 of 10, 1 of 3, 1 of 1 and 2 of 6. Cells without hit points are left
    // alone.
    EXPECT_THAT(Cells(), ElementsAre("6 2 . I LH F4/1"));
}

TEST_F(PropTest, RowsAreClearedFromTheLowestThatHasHitPoints) {
    Begin({"1", "2", "", "3 LH", "4 S4 I", "+1"});
    Use(SceneEvt::PropClearLine1);
    EXPECT_THAT(Cells(), ElementsAre("1", "2", "", "3 LH", ". . I", "+1"));
    Use(SceneEvt::PropClearLine3);
    // Three rows are counted upwards from "3 LH", the empty one included, so the 2 goes and the 1
    // stays.
    EXPECT_THAT(Cells(), ElementsAre("1", "", "", ". LH", ". . I", "+1"));
}

TEST_F(PropTest, ABoardClearedByAPropBringsTheNextRowWithinTheRound) {
    Begin({"7", "1"}, 1, 1);
    Use(SceneEvt::PropClearLine1);
    EXPECT_THAT(Cells(), ElementsAre("7"));
    EXPECT_EQ(scene().iRound(), 0);
}

TEST_F(PropTest, OnceAPropHasWonNothingMoreHappens) {
    Begin({"1"});
    Use(SceneEvt::PropMissile);
    const int spent = Spent();
    Use(SceneEvt::PropMissile);
    Shoot(90);
    EXPECT_TRUE(IsAiming());
    EXPECT_EQ(Spent(), spent);
    EXPECT_EQ(Count(UIEvt::ClearAllDelay), 1);
}

TEST_F(PropTest, TheShieldSendsEachBallUpOnceMoreAndThenGoes) {
    Begin({"99 99 99 99 99 99 99 99 99"}, 5);
    Use(SceneEvt::PropRebound);
    Play();
    int hits = 0;
    // The row is read at 2 because it sank by one when the round ended. Five balls that hit once
    // before and once after the shield take 5 * 2 = 10 points.
    for (int x = 0; x < KQ::COL; ++x) hits += 99 - Slot(2, x).cell()->HP();
    EXPECT_EQ(hits, 10);
    EXPECT_FALSE(scene().board().cellSpecial());
    EXPECT_TRUE(scene().board().bottomBorder()->IsRunning());
}

}  // namespace
}  // namespace vorn
