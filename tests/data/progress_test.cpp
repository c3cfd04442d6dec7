/*
 * Checks how progress, coins, props, balls and purchases change the record, and what is announced
 * on the way. The tests call GlobalData directly and then compare the journal of DataTest, which
 * shows events and server actions in the order they came. Tests that look at actions first go
 * online with an empty record, which keeps the expected JSON short. Much of what is pinned here is
 * order and exact text, so a new field in an action breaks these tests.
 */
#include "data/actions/actions.h"
#include "data_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ProgressTest = DataTest;

TEST_F(ProgressTest, AFirstWinIsCountedAnnouncedAndReportedInOrder) {
    GoOnlineWithEmptyRecord();
    // The counter goes up before the level is announced, so achiStatistics already shows
    // FirstPassNum 1 and comes first. The action counts levels from zero: level 1 is sent as
    // "level":0.
    GlobalData::UpdateLevel(1, 2, 340);
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre(
            R"(achiStatistics {"coin":0,"items":[],"BrickNum":0,"UsePropNum":0,"BallShootNum":0,"FirstPassNum":1})",
            "LevelFirstPass 1 2", "LevelChange",
            R"(levelChange {"coin":0,"items":[],"level":0,"star":2,"score":340,"stars":[2],"scores":[340]})"));
    EXPECT_EQ(GlobalData::CurrentLevel(), 2);
}

TEST_F(ProgressTest, OnlyAReplayWithMoreStarsIsKept) {
    GoOnlineWithEmptyRecord();
    GlobalData::UpdateLevel(1, 2, 340);
    TakeJournal();
    // Two stars again, so the better score of 900 is not kept and the action reports a gain of 0
    // stars and 0 points. LevelChange still comes.
    GlobalData::UpdateLevel(1, 2, 900);
    // Three stars beat two, so this result replaces the old one even with fewer points. The action
    // reports the difference: 3 - 2 = 1 star and 300 - 340 = -40 points.
    GlobalData::UpdateLevel(1, 3, 300);
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre("LevelChange",
                    R"(levelChange {"coin":0,"items":[],"level":0,"star":0,"score":0,"stars":[2],"scores":[340]})",
                    "LevelChange",
                    R"(levelChange {"coin":0,"items":[],"level":0,"star":1,"score":-40,"stars":[3],"scores":[300]})"));
}

TEST_F(ProgressTest, AResultWithoutStarsMustBePlayedAgain) {
    // A result without stars is recorded and uses up the announcement of the first pass, but the
    // player stays on level 1. The win that follows moves on to level 2 and leaves FirstPassNum at
    // 0.
    GlobalData::UpdateLevel(1, 0, 5);
    EXPECT_EQ(GlobalData::CurrentLevel(), 1);
    GlobalData::UpdateLevel(1, 1, 50);
    EXPECT_EQ(GlobalData::CurrentLevel(), 2);
    EXPECT_EQ(GlobalData::FirstPassNum(), 0);
    EXPECT_THAT(TakeJournal(), ElementsAre("LevelFirstPass 1 0", "LevelChange", "LevelChange"));
}

TEST_F(ProgressTest, ALevelThatWouldLeaveAGapIsNotRecorded) {
    // Nothing is recorded for level 1 yet, so level 2 would leave a hole in the list, and level 0
    // does not exist. Both calls log an error and announce nothing.
    GlobalData::UpdateLevel(2, 3, 100);
    GlobalData::UpdateLevel(0, 3, 100);
    EXPECT_THAT(GlobalData::_GameRecord().starData, IsEmpty());
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(ProgressTest, PropCountsStopAtZeroAndCoinsAtTheTop) {
    // A new player has two of these, so taking five stops at 0 instead of -3. For an ID not yet in
    // the list, an entry with 0 is added at the end.
    GlobalData::AddProp(PropId::Boom, -5);
    GlobalData::AddProp("7777", -5);
    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), 0);
    EXPECT_EQ(GlobalData::AllProps().back(), (PropItem{"7777", 0}));
    GlobalData::AddCoin(INT_MAX, false);
    // The sum would overflow an int, so the balance stays at INT_MAX.
    GlobalData::AddCoin(1, false);
    EXPECT_EQ(GlobalData::Coins(), INT_MAX);
}

TEST_F(ProgressTest, APropOutOfStockCountsAsUsedButIsNotReportedSpent) {
    GoOnlineWithEmptyRecord();
    GlobalData::AddProp(PropId::Boom, 1);
    TakeJournal();
    // The one in stock is used, so analytics hears that no coins paid for it and useItem is sent
    // with 0 left.
    GlobalData::ReduceProp(PropId::Boom, 1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("coins false", StartsWith("achiStatistics"), "PropChange",
                            R"(useItem {"coin":0,"items":[{"propId":"1003","ownNum":0}],"itemId":"1003","useNum":1})"));
    // Nothing is left now, so this use counts as paid with coins. The use counter and PropChange
    // go on as before, but there is no useItem.
    GlobalData::ReduceProp(PropId::Boom, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("coins true", StartsWith("achiStatistics"), "PropChange"));
    EXPECT_EQ(GlobalData::UsePropNum(), 2);
}

TEST_F(ProgressTest, ABallIsOwnedOnceButAnnouncedEveryTime) {
    GoOnlineWithEmptyRecord();
    GlobalData::AddBall("2002", true);
    // The second time the ball is owned already: no action is sent and "allBall" keeps one entry.
    // The event comes again, and the "OpenBalls" setting gets the ID a second time.
    GlobalData::AddBall("2002", true);
    EXPECT_THAT(TakeJournal(), ElementsAre(R"(unLockBall {"coin":0,"items":[],"ballId":"2002","allBall":["2002"]})",
                                           "BallChange", "BallChange"));
    EXPECT_EQ(Prefs::Instance().GetString("OpenBalls"), "2002,2002");
}

TEST_F(ProgressTest, TheOtherChangesSendTheirActions) {
    GoOnlineWithEmptyRecord();
    // The flag at the end decides whether addCoin is sent: the first call sends it, the second
    // raises just the event. The two amounts cancel out, so the later actions show "coin":0.
    GlobalData::ReduceCoin(50, true);
    GlobalData::AddCoin(50, false);
    GlobalData::UpdateAchi("1", 101);
    GlobalData::AddBuyData("4", 1);
    GlobalData::SetStarAwardStep(2);
    GlobalData::SendSignAction(3);
    GlobalData::SendAction(ABDoubleAwardData(ABDoubleAwardData::kSignIn, 3));
    // The quote in the code must arrive escaped, or the action would not be valid JSON.
    GlobalData::SendAction(ABAddRewardData("a\"b"));
    EXPECT_THAT(
        TakeJournal(),
        ElementsAre(
            "CoinChange", R"(addCoin {"coin":-50,"items":[],"diffCount":-50})", "CoinChange", "AchiChange",
            R"(unLockAchi {"coin":0,"items":[],"achiId":"1","step":101,"allAchi":[{"achiId":"1","step":101}],"ballData":[]})",
            "first true", "BuyChange",
            R"(buyItem {"coin":0,"items":[],"shopItemId":"4","buyData":[{"itemId":"4","buyTimes":1,"lastBuyTime":0}]})",
            R"(getstarreward {"coin":0,"items":[],"rewardStep":2})",
            R"(sign {"coin":0,"items":[],"signday":3,"ballData":[]})",
            R"(doubleAward {"coin":0,"items":[],"type":2,"awardKey":3})",
            R"(doActivityCode {"coin":0,"items":[],"activityCode":"a\"b"})"));
}

TEST_F(ProgressTest, ServerValuesAreReplacedByKeyAndActivitiesAsAWhole) {
    GlobalData::UpdateUserData("Sign", std::vector<UserData>{{"signtimes", "1"}, {"lastsigntime", "9"}});
    // Changes one key and leaves the others of the group alone: "lastsigntime" stays "9". A key
    // belongs to its group, so "videos" has no "signtimes".
    GlobalData::UpdateUserData("Sign", {"signtimes", "2"});
    EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), "2");
    EXPECT_EQ(GlobalData::GetUserData("Sign", "lastsigntime"), "9");
    EXPECT_EQ(GlobalData::GetUserData("videos", "signtimes"), std::nullopt);

    GlobalData::SaveActivityData({{.id = 1, .activityId = "giftpack"}});
    // The new list replaces the old one, so "giftpack" is gone. Two entries with the same
    // activityId are both kept, and the last has id 3.
    GlobalData::SaveActivityData({{.id = 2, .activityId = "bank"}, {.id = 3, .activityId = "bank"}});
    EXPECT_EQ(GlobalData::GetActivityData("giftpack"), nullptr);
    EXPECT_EQ(GlobalData::GetActivityData("bank")->back().id, 3);
}

}  // namespace
}  // namespace vorn
