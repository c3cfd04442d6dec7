/*
 * Checks the rules of each kind of cell by setting up a small board as text, striking it and
 * reading the result back. Strikes come either as events sent straight to a slot, which leaves out
 * the flight of a ball, or from whole rounds played with `Play()`. Results are read as board text,
 * as the sprites and labels shown, or as score and counters. Slots count rows from 1 and columns
 * from 0, and most cells sink one row with each round, so a cell's row number changes after
 * `Play()` or `Skip()`.
 */
#include "data/player/global_data.h"
#include "gameplay/battle_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using CellTest = BattleTest;

TEST_F(CellTest, EachKindShowsItsOwnPartsAndNoneOfAnEarlierCell) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> kinds{
        {"7", {"B_Square1", "7"}},     {"C9/25", {"B_Cage", "9", "25"}},
        {"BR7", {"B_Triangle1", "7"}}, {"I", {"B_Iron"}},
        {"O7", {"B_Door_Open", "7"}},  {"NS7", {"B_Door_Nail_Close"}},
        {"F7/2", {"B_Frost", "2"}},    {"BA7", {"B_BombA", "7"}},
        {"LV", {"B_LaserV"}},          {"+2", {"B_AddBall2"}},
        {"*", {"B_Scatte"}},           {"Z", {"B_Lightning"}},
        {"A7", {"B_IceC", "7"}},       {"7", {"B_Square1", "7"}},
    };
    // The list ends with the plain brick it began with, so parts left behind by any kind in
    // between would show up there.
    for (const auto& [word, shown] : kinds) {
        Begin({"", word}, 1, 1);
        EXPECT_EQ(Shown(1, 0), shown) << word;
    }
}

// The range 1 to 10 has quarters of 2.25, with limits at 3.25, 5.5 and 7.75: 1 and 3 get colour 1,
// 4 and 5 colour 2, 6 and 7 colour 3, 8 and 10 colour 4.
TEST_F(CellTest, BricksAreColouredByQuartersOfTheBoardsRange) {
    Begin({"1 3 4 5 6 7 8 10"});
    std::string steps;
    for (int x = 0; x < 8; ++x) steps += Shown(1, x).front().back();
    EXPECT_EQ(steps, "11223344");
}

TEST_F(CellTest, EachCellOfARoundScoresItsFirstHitPointsAndTenTimesItsPlace) {
    Begin({"9 9", "5 3 8"});
    Use(SceneEvt::PropClearLine1);
    // The bottom row goes from left to right: 5 + 10, 3 + 20 and 8 + 30.
    EXPECT_EQ(Score(), 15 + 23 + 38);
    EXPECT_EQ(GlobalData::BrickNum(), 3);
    Skip();
    // The laser takes the brick from 9 to 8 before the bomb kills it, yet it pays its first 9,
    // plus 10 because places start again with the round. The second bomb finds nothing left to pay
    // for.
    Slot(2, 0).Notify(SceneEvt::Laser);
    Slot(2, 0).Notify(SceneEvt::Bombed);
    Slot(2, 0).Notify(SceneEvt::Bombed);
    EXPECT_EQ(Score(), 76 + 19);
}

TEST_F(CellTest, BombsReachTheirRowColumnCrossOrNeighboursAndSetEachOtherOff) {
    const auto after = [&](const std::string& bomb) {
        Begin({"1 2 3 4", "5 " + bomb + " 6 7", "8 9 S9 9"});
        Slot(2, 1).Notify(SceneEvt::Collide);
        return Cells();
    };
    EXPECT_THAT(after("BH1"), ElementsAre("1 2 3 4", "", "8 9 S9 9"));
    EXPECT_THAT(after("BV1"), ElementsAre("1 . 3 4", "5 . 6 7", "8 . S9 9"));
    EXPECT_THAT(after("BC1"), ElementsAre("1 . 3 4", "", "8 . S9 9"));
    // S9 lies within reach here, diagonally below the bomb, and still stands.
    EXPECT_THAT(after("BA1"), ElementsAre(". . . 4", ". . . 7", ". . S9 9"));

    // The blast along the row sets off BV50 at once despite its 50 hit points, and that one clears
    // column 2. The iron between them neither breaks nor stops the blast.
    Begin({"9 9 9", "BH1 I BV50", "9 9 9"});
    Slot(2, 0).Notify(SceneEvt::Collide);
    EXPECT_THAT(Cells(), ElementsAre("9 9", ". I", "9 9"));
}

TEST_F(CellTest, ABombAllAroundReachesItsOwnSlotTooAndIsPaidOnce) {
    Begin({"", "", "", "", "", "", "", "", ". 5", "BA1 BA2"});
    std::vector<std::string> reached;
    scene().board().ForeachGrid([&](Grid& grid) {
        grid.BindEvt(SceneEvt::Bombed, {&grid, [&] { reached.push_back(grid.ToString()); }});
    });
    Slot(10, 0).Notify(SceneEvt::Collide);
    // The second bomb goes off while the first is still being served, and each finds itself already spent.
    EXPECT_THAT(reached,
                ElementsAre("Grid[9,0] (N)", "Grid[9,1] (C)", "Grid[10,0] (C)", "Grid[10,1] (C)", "Grid[9,0] (N)",
                            "Grid[9,1] (C)", "Grid[9,2] (N)", "Grid[10,0] (C)", "Grid[10,1] (C)", "Grid[10,2] (N)"));
    // Places follow the order of death: the first bomb, the 5, then the second bomb. Being reached
    // twice adds nothing.
    EXPECT_EQ(Score(), (1 + 10) + (5 + 20) + (2 + 30));
    EXPECT_EQ(GlobalData::BrickNum(), 3);
}

TEST_F(CellTest, ALaserFiresOnceForEachBallAndIsSpentWithTheRound) {
    // The balls turn at the iron while they are still in the laser, so each goes through once.
    Begin({"LV . . . I", "20 NS9 I9 . LH . . . F9/3"}, 3);
    // LH fires three times along row 2, taking 20 to 17, I9 to I6 and F9 to F6, while the shut
    // door keeps its 9. LV is met by no ball and so stays. The iron, the door and I6 keep their
    // rows as the others sink.
    Play();
    EXPECT_THAT(Cells(), ElementsAre(". . . . I", "LV NS9 I6", "17 . . . . . . . F6/2"));
}

TEST_F(CellTest, IceTakesNoHitsAndMeltsOneLayerARound) {
    // Three balls strike the frost and the 5 beneath stays whole. The layers go by rounds: 2, then
    // 1, then a bare brick that can be hit again.
    Begin({". . . . F5/2"}, 3);
    Play();
    EXPECT_THAT(Shown(2, 4), ElementsAre("B_Frost", "1"));
    Skip();
    EXPECT_THAT(Shown(3, 4), ElementsAre("B_Square1", "5"));
    Slot(3, 4).Notify(SceneEvt::Collide);
    EXPECT_EQ(Slot(3, 4).cell()->HP(), 4);
}

TEST_F(CellTest, DoorsTurnEveryRoundAndShutOnesYieldOnlyToProps) {
    Begin({"NO9 NS9"});
    const auto strike = [&] {
        for (const SceneEvt evt : {SceneEvt::Collide, SceneEvt::Laser}) scene().board().NotifyGrids(evt);
    };
    strike();
    EXPECT_THAT(Cells(), ElementsAre("NO7 NS9"));
    Skip();
    strike();
    // The words keep NO and NS after the doors have turned, so the text doesn't tell which one is
    // shut; the sprite does.
    EXPECT_THAT(Cells(), ElementsAre("NO7 NS7"));
    EXPECT_THAT(Shown(1, 0), ElementsAre("B_Door_Nail_Close"));
    Use(SceneEvt::PropMissile);
    EXPECT_THAT(Cells(), ElementsAre("NO4 NS4"));
}

TEST_F(CellTest, AnAddBallCellIsTakenInPassingAndCountsFromTheNextRound) {
    Begin({". . . . 50", "", ". . . . +2"}, 4);
    Shoot(90);
    Frames(30);
    EXPECT_EQ(scene().currentBalls(), 4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene().currentBalls(), 6);
    // All four balls pass through the +2 and hit the 50 behind it. The cell is gone afterwards but
    // pays no score.
    EXPECT_THAT(Cells(), ElementsAre("", ". . . . 46"));
    EXPECT_EQ(Score(), 0);
}

TEST_F(CellTest, LightningStrikesFourBricksAndKeepsTheirSlots) {
    Begin({"Z 1 1 1 TL1 1 O1 I"});
    int strikes = 0;
    scene().board().ForeachGrid([&](Grid& grid) { grid.BindEvt(SceneEvt::Lightning, {&grid, [&] { ++strikes; }}); });
    Slot(1, 0).Notify(SceneEvt::Collide);
    EXPECT_EQ(std::exchange(strikes, 0), 4);
    // With the bricks in columns 1 to 5 gone, a second strike still reaches four slots, since the
    // targets are kept from the first one.
    for (int x = 1; x <= 5; ++x) Slot(1, x).Notify(SceneEvt::Bombed);
    Slot(1, 0).Notify(SceneEvt::Collide);
    EXPECT_EQ(strikes, 4);
}

TEST_F(CellTest, GoldTellsTheViews) {
    Begin({"5 . . . G1"});
    Play();
    EXPECT_EQ(Count(UIEvt::ObtainGlod), 1);
}

}  // namespace
}  // namespace vorn
