/*
 * Checks the game's rules that work on plain values: awards, purchases, stars, achievement goals,
 * dates, texts and the coin display. Most tests call a CommonTools function and compare its
 * result; those on awards and purchases also read the journal of DataTest. Where a rule depends on
 * a table, the test fills that table with rows of its own, so changes to the shipped data do not
 * matter there.
 */
#include <chrono>

#include "data/levels/level_data.h"
#include "data/rules/pay_manager.h"
#include "data_test.h"
#include "engine/core/time.h"
#include "engine/widgets/label.h"

namespace vorn {
namespace {

using namespace CommonTools;
using testing::ElementsAre;
using RulesTest = DataTest;

TEST_F(RulesTest, AnAwardIsGrantedByTypeOrNotAtAll) {
    // The ID decides what is granted: coins for 1001, a prop for 1003 and a ball for 2004. 1007
    // and 9999 bring no event and no error. A new player's two props of type 1003 become three.
    DispenseAward("1001:200,1003:1,2004:1,1007:1,9999:1", true);
    EXPECT_THAT(TakeJournal(), ElementsAre("CoinChange", "PropChange", "BallChange"));
    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), 3);
    // The first two begin with a good part, "1001:5". The balance of 200 at the end shows that it
    // was not granted before the bad part was found. The last count does not fit an int.
    for (const char* bad : {"1001:5,1003", "1001:5,", "1001:x", "1001:99999999999"}) {
        EXPECT_THROW(DispenseAward(bad, true), DataError) << bad;
    }
    DispenseAward("", true);
    EXPECT_EQ(GlobalData::Coins(), 200);
}

TEST_F(RulesTest, AShopRowGivesItsBallAsABallAndCountsTheBuy) {
    Record_Shop row;
    row.ID = "5";
    row.Award = "1001:30,2002:1,1008:1";
    PayManager::BuySuccessed(&row);
    EXPECT_THAT(TakeJournal(), ElementsAre("CoinChange", "BallChange", "PropChange", "first true", "BuyChange"));
    EXPECT_TRUE(GlobalData::OwnsBall("2002"));
    // A row without an award still counts as a purchase: buyTimes goes to 2, and analytics hears
    // that this is not the first.
    row.Award.clear();
    PayManager::BuySuccessed(&row);
    EXPECT_THAT(TakeJournal(), ElementsAre("first false", "BuyChange"));
    EXPECT_EQ(GlobalData::GetBuyData("5")->buyTimes, 2);
}

TEST_F(RulesTest, StarsComeFromTheTableOrFromTheGoal) {
    // Level 1 has no scores of its own, so its stars come from the goal; level 2 has its own
    // limits.
    TableManager::FillTable<Table_Level>(
        R"([{"ID": "1"}, {"ID": "2", "OneStarScore": 1, "TwoStarScore": 50, "ThreeStarScore": 60}])");
    // With a goal of 1000 the stars begin at a quarter, three quarters and the whole: 250, 750 and
    // 1000. A point less gives one star fewer.
    for (const auto& [score, stars] : {std::pair{249, 0}, {250, 1}, {749, 1}, {750, 2}, {999, 2}, {1000, 3}}) {
        EXPECT_EQ(StarsOfScore("1", score, 1000), stars) << score;
    }
    EXPECT_EQ(StarsOfScore("2", 59, 1000), 2);
    // IDs are compared as text, so "02" is not the row "2". Without a row there are no stars, even
    // with the goal reached.
    EXPECT_EQ(StarsOfScore("02", 1000, 1000), 0);

    const BlockData brick{.mBlockType = BlockType::Normal, .mHp = 5};
    const LevelData level{.mBlockDatas = {{brick, brick, {.mBlockType = BlockType::Laser}}}};
    EXPECT_EQ(GoalScoreOfLevel(level, "1"), 70);
    // Level 2 has a score for three stars in the table, and that 60 is its goal whatever the
    // blocks are.
    EXPECT_EQ(GoalScoreOfLevel(level, "2"), 60);
    // Counts the bricks, not their hit points: two bricks of 5 give 2, and the laser does not
    // count.
    EXPECT_EQ(AllHpBrickOfLevel(level), 2);
}

TEST_F(RulesTest, EachAchievementReadsItsOwnCounter) {
    // The stars {3, 1, 3, 0} stand for two counters: three levels with at least one star, and two
    // with all three.
    GlobalData::SetGameRecord(
        {.starData = {3, 1, 3, 0}, .BrickNum = 7, .UsePropNum = 8, .BallShootNum = 9, .FirstPassNum = 1});
    int count = -1;
    int type = 0;
    for (const int expected : {7, 8, 3, 9, 2, 1}) {
        // The types run from 1 to 6 in the order of the expected numbers. A goal of 3 is met by a
        // count of exactly 3.
        EXPECT_EQ(CheckAchiGoal(AchiType{++type}, 3, count), expected >= 3);
        EXPECT_EQ(count, expected);
    }
    // There is no type 7, so even a goal of 0 is not met.
    EXPECT_FALSE(CheckAchiGoal(AchiType{7}, 0, count));
}

TEST_F(RulesTest, ADayIsNewOnlyAtALaterDateAndPeriodsAreStrict) {
    constexpr int64_t kNewYear2024 = 1'704'067'200'000;
    // One millisecond before the new year falls in the last second of the old one: fractions of a
    // second are cut off.
    EXPECT_EQ(FormatTime(kNewYear2024 - 1), (DateTime{2023, 12, 31, 23, 59, 59}));
    // Gives UTC milliseconds, at noon unless an hour is named, so cases that differ only in their
    // date do not hang on the hour.
    const auto at = [](int year, unsigned month, unsigned day, int hour = 12) {
        const std::chrono::sys_days date{std::chrono::year{year} / month / day};
        return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch() + std::chrono::hours(hour))
            .count();
    };
    const struct {
        int64_t now, last;
        bool later;
    } days[] = {
        {at(2024, 1, 1, 0), kNewYear2024 - 1, true},
        {at(2024, 2, 1), at(2024, 1, 31), true},
        {at(2021, 3, 15, 23), at(2021, 3, 15, 0), false},
        // An earlier date is no later one, though its month or its day of the month is greater.
        {at(2021, 2, 20), at(2021, 3, 15), false},
        {at(2024, 2, 15), at(2024, 3, 10), false},
        {at(2024, 2, 5), at(2024, 3, 10), false},
        {at(2023, 12, 31), at(2024, 1, 1), false},
        {at(2027, 3, 31), at(2027, 4, 1), false},
        {at(2027, 4, 2, 0), at(2027, 4, 1, 23), true},
        {at(2023, 1, 1), at(2024, 1, 1), false},
    };
    for (const auto& [now, last, later] : days) {
        EXPECT_EQ(IsLaterDate(now, last), later) << FormatTime(now).month << "/" << FormatTime(now).day;
    }

    Time::SetUnixMs(1000);
    *ServerDifTime = 500;
    // The game's time is 1000 + 500 = 1500. It must lie strictly between the two ends, so a period
    // that starts or ends at 1500 does not count.
    EXPECT_TRUE(CheckInTime(1499, 1501));
    EXPECT_FALSE(CheckInTime(1500, 1501));
    EXPECT_FALSE(CheckInTime(1499, 1500));

    // Milliseconds are cut off, so 3599.999 seconds show as 0:59:59. Hours run on past a day:
    // 90061 seconds are 25:01:01. Time already over shows as zero.
    EXPECT_EQ(FormaRemaintTime(3'599'999), "0:59:59");
    EXPECT_EQ(FormaRemaintTime(90'061'000), "25:01:01");
    EXPECT_EQ(FormaRemaintTime(-5000), "0:00:00");
}

TEST_F(RulesTest, TextsFollowTheLanguage) {
    TableManager::FillTable<Table_Language>(R"([{"ID": "Of", "English": "{0} of {1} {2}", "German": "von"}])");
    // The text is filled in one pass: the "{1}" that comes in as an argument stays as it is, and
    // so does "{2}", which has no argument.
    EXPECT_EQ(FormatLan("Of", {"{1}", "9"}), "{1} of 9 {2}");
    EXPECT_EQ(FormatLan("Unknown"), "Unknown");
    GlobalData::SetCurrentLan(LanType::Deutsch);
    EXPECT_EQ(FormatLan("Of"), "von");
    // Init reads the language back from the preferences, so the choice must be written there
    // first.
    GlobalData::Instance().LateUpdate();
    GlobalData::Instance().Init();
    EXPECT_EQ(Build(R"({"Label": {"textId": "Of"}})").Get<Label>()->Text(), "von");

    EXPECT_EQ(DefaultLan("zh-CN"), LanType::Chinese_Traditional);
    EXPECT_EQ(DefaultLan("in-ID"), LanType::Bahasaindonesia);
    // The bare "id" is not recognized and gets English, while "in-ID" above finds its language.
    EXPECT_EQ(DefaultLan("id"), LanType::English);

    // Up to 9999999 the balance is shown in full. From one coin more the digits stay and a plus
    // sign follows.
    GlobalData::AddCoin(9'999'999, false);
    EXPECT_EQ(CoinString(), "9999999");
    GlobalData::AddCoin(1, false);
    EXPECT_EQ(CoinString(), "9999999+");
}

}  // namespace
}  // namespace vorn
