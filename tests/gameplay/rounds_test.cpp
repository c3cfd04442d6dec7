/*
 * Follows whole rounds: rows entering and sinking, winning, losing, leaving, restarting and taking
 * rounds back. The tests begin a level from text, advance it by shots or skipped rounds, and
 * compare the cells with a text picture of the board. Slots count rows from 1 at the top, while
 * the lists returned by Cells start at 0.
 */
#include "gameplay/battle_status.h"
#include "gameplay/battle_test.h"
#include "gameplay/game_core.h"
#include "gameplay/states/round_states.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using RoundTest = BattleTest;

TEST_F(RoundTest, RowsEnterFromTheBottomOfTheLevelAndANailHoldsUpItsColumn) {
    Begin({"5 5", "4 4", "3 3", "2 2", "1 NO1"}, 1, 2);
    EXPECT_THAT(Cells(), ElementsAre("2 2", "1 NO1"));
    Skip(2);
    // The first column has sunk by two, but the nail kept the second where it was. Its 3 and 4
    // wait outside, which is why the 3 enters beside the 5 once the nail is gone.
    EXPECT_THAT(Cells(), ElementsAre("4 2", "3 NO1", "2", "1"));
    Slot(2, 1).Notify(SceneEvt::Bombed);
    Skip();
    EXPECT_THAT(Cells(), ElementsAre("5 3", "4 2", "3", "2", "1"));
}

TEST_F(RoundTest, TheLevelIsWonOnceEveryRowHasEnteredAndFallen) {
    Begin({". . . . 1", "", ". . . . 2"}, 2, 1);
    Play();
    EXPECT_FALSE(IsWon());
    Skip();
    Use(SceneEvt::PropMissile);
    EXPECT_EQ(Count(UIEvt::ClearAllDelay), 1);

    Begin({"LH . . . 2 . I"}, 2);
    Play();
    EXPECT_EQ(Count(UIEvt::ClearAll), 1);
    EXPECT_TRUE(State<LeaveState>());
    EXPECT_FALSE(BattleStatus::Current());
    EXPECT_TRUE(scene().board().isEmpty());
}

TEST_F(RoundTest, ABrickWarnsOneRowAboveTheFloorAndLosesOnItButAPickUpDoesNeither) {
    Begin({"9", ". LH"});
    Skip(7);
    // The LH began one row below the 9, so it already stands where a brick would warn, and has to
    // stay silent.
    EXPECT_EQ(Count(UIEvt::Warning), 0);
    Skip();
    EXPECT_EQ(Count(UIEvt::Warning), 1);
    EXPECT_FALSE(IsLost());
    Skip();
    EXPECT_TRUE(IsLost());
    EXPECT_TRUE(IsAiming());
    // The LH reached the floor a round earlier and stayed there, so the 9 has sunk into the same
    // row.
    EXPECT_EQ(Cells().back(), "9 LH");
}

TEST_F(RoundTest, LeavingCallsOffADelayedChange) {
    Begin({"9", "9"});
    scene().Notify(SceneEvt::PropClearLine1);
    // No frame runs between the two events, so the prop's change is still pending here. The 120
    // frames give it time to fire if leaving did not cancel it.
    scene().Notify(SceneEvt::LeaveGame);
    Frames(120);
    EXPECT_TRUE(State<LeaveState>());
}

TEST_F(RoundTest, ALevelStartedInTheMiddleOfAShotBeginsAfresh) {
    Begin({". . . . 1 9"}, 60);
    Shoot(70);
    Frames(100);
    Begin({"7"}, 3);
    const BattleStatus status = *BattleStatus::Current();
    EXPECT_EQ(status.state, "AimState");
    EXPECT_EQ(std::tuple(status.round, status.score, status.balls, status.flying, status.launchX),
              std::tuple(0, 0, 3, 0, 0.f));
    EXPECT_THAT(status.cells, ElementsAre(BattleStatus::LivingCell{1, 0, BlockType::Normal, 7, 0}));
}

TEST_F(RoundTest, ALevelThatCannotBeLoadedStartsNoBattle) {
    EXPECT_FALSE(Start(999999));
    EXPECT_FALSE(BattleStatus::Current());
    EXPECT_THAT(Log::Errors().back(), testing::HasSubstr("创建关卡失败 --- 999999"));
    Log::Reset();
}

TEST_F(RoundTest, PlayingALevelAgainLeavesNothingMoreBehind) {
    const auto playAndCount = [&] {
        Begin({"3 TL3 BH3 C3/5 O3 LH +1 F3/1 3", "50"}, 20);
        for (const float degrees : {80.f, 40.f, 130.f}) Play(degrees);
        Use(SceneEvt::PropBackRound);
        scene().Notify(SceneEvt::LeaveGame);
        Frames(300);
        return Trackable::LiveCount();
    };
    scene().effects().SetEnabled(false);  // how many are in the pool depends on when the sweep falls
    // The first run is the baseline. What the game creates once and keeps is already counted in
    // it, so a higher second count means objects left over from a play.
    const size_t handles = playAndCount();
    EXPECT_EQ(playAndCount(), handles);
}

TEST_F(RoundTest, EachTakeBackGoesBackOneRound) {
    Begin({". . . 50 50 50"}, 2);
    std::vector<std::tuple<BoardText, int, float>> history;
    const auto now = [&] { return std::tuple(Cells(), scene().iRound(), scene().bulletStartPos().x); };
    for (int i = 0; i < 3; ++i) {
        history.push_back(now());
        Play();
    }
    const auto lastRound = now();
    Shoot(90);
    Frames(30);
    // The first take-back only calls off the shot in flight and returns to the start of the same
    // round. The loop below then undoes the three finished rounds, newest first.
    Use(SceneEvt::PropBackRound);
    EXPECT_EQ(now(), lastRound);
    for (; !history.empty(); history.pop_back()) {
        Use(SceneEvt::PropBackRound);
        EXPECT_EQ(now(), history.back());
    }
    EXPECT_FALSE(scene().canRollback());
}

TEST_F(RoundTest, ATakeBackRestoresIceDoorsScoreAndTheRingsWithTheirBalls) {
    Begin({"F9/1 O9 . . 1", ". . . . +2"});
    Play();
    ASSERT_GT(Score(), 0);
    ASSERT_EQ(scene().currentBalls(), 3);
    Use(SceneEvt::PropBackRound);
    EXPECT_THAT(Cells(), ElementsAre("F9/1 O9 . . 1", ". . . . +2"));
    EXPECT_THAT(Shown(1, 0), ElementsAre("B_Frost", "1"));
    EXPECT_THAT(Shown(1, 1), ElementsAre("B_Door_Open", "9"));
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(scene().currentBalls(), 1) << "the ring is back on the board, and its balls are not yet won";

    Play();
    EXPECT_EQ(scene().currentBalls(), 3);
    Play();
    Use(SceneEvt::PropBackRound);
    EXPECT_EQ(scene().currentBalls(), 3) << "a ring taken before the round that was undone stays taken";
}

TEST_F(RoundTest, ARowThatWasPutBackEntersWholeAndMustBePlayed) {
    Begin({"1 9", ". . . . 30"}, 1, 1);
    Skip();
    Use(SceneEvt::PropMissile);
    // This undoes the skipped round as well as the missile: the "1 9" row leaves the board again
    // and the 30 returns to row 1, where the next line bombs it. The row must then enter with its
    // 1 and 9, not with what the missile had left.
    Use(SceneEvt::PropBackRound);
    Slot(1, 4).Notify(SceneEvt::Bombed);
    Skip();
    EXPECT_FALSE(IsWon());
    EXPECT_THAT(Cells(), ElementsAre("1 9"));
}

TEST_F(RoundTest, ALaserIsNotSpentByAShotThatWasTakenBack) {
    Begin({"9", "LH"});
    Skip();
    Shoot(90);
    Slot(3, 0).Notify(SceneEvt::Collide);
    Use(SceneEvt::PropBackRound);
    // If the hit from the cancelled shot were still remembered, the laser would be gone after this
    // round.
    Skip();
    EXPECT_EQ(Cells().back(), "LH");
}

}  // namespace
}  // namespace vorn
