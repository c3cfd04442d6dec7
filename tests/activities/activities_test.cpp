/*
 * Checks the coin bank and the gift pack against a clock and server data that the tests set
 * themselves. The fixture feeds activity entries and the player's progress through `GlobalData` to
 * the `ActivityManager`, then moves the time and ticks it. Panels that would open are caught by
 * the callbacks of `ActivityPorts`, and the gift pack's announcements by an observer. Hours are
 * counted from `kStart` throughout.
 */
#include "activities/activity_gift_pack.h"
#include "activities/activity_manager.h"
#include "activities/activity_pig_rank.h"
#include "activities/activity_ports.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/nested_texts.h"

namespace vorn {
namespace {

// In milliseconds, like the clock and the entries' times.
constexpr int64_t kHour = 60 * 60 * 1000;
/// A multiple of 2^17, so that it survives being kept as a float.
constexpr int64_t kStart = int64_t{13'000'000} << 17;
// One step with distinct pay for one, two and three stars, so that a sum shows which was used. The
// marks for breaking the bank are 100 and 500.
constexpr char kBankSteps[] = R"([{"ID": "1", "openLevel": 1, "oneStarCoin": 10, "twoStarCoin": 20,
                                  "threeStarCoin": 30, "minCoin": 100, "maxCoin": 500}])";
constexpr char kGiftSteps[] = R"([{"ID": "1", "openLevel": 1}, {"ID": "2", "openLevel": 1}])";

class ActivitiesTest : public EngineTest {
protected:
    // The clock and a fresh record are set before `Init`, so that no test starts from the time or
    // progress of another.
    ActivitiesTest() {
        Time::SetUnixMs(kStart);
        GlobalData::SetGameRecord(GlobalData::CreatNewRecord());
        ActivityPorts& ports = ActivityPorts::Instance();
        ports.openCoinBank = [this] { mOpened = "bank"; };
        ports.openCoinBankShow = [this](int) { mOpened = "stars"; };
        ports.queueCoinBank = [this](bool queued) { mQueued = queued; };
        mManager.Init();
    }

    // The hours are offsets from `kStart` and may be negative, for a period that is already
    // running.
    static ActivityData Entry(std::string id, int64_t fromHour, int64_t untilHour, std::string steps) {
        return {.activityId = std::move(id),
                .openTime = std::to_string(kStart + fromHour * kHour),
                .closeTime = std::to_string(kStart + untilHour * kHour),
                .confige = std::move(steps)};
    }

    // `DataChange` comes last because it has to find both the user data and the entries in place.
    void Receive(std::vector<ActivityData> entries, const std::vector<UserData>& userData) {
        GlobalData::UpdateUserData("activityData", userData);
        GlobalData::SaveActivityData(std::move(entries));
        mManager.DataChange();
    }

    // The first round is running and ends at hour 10. A gap follows until 20, and then two rounds
    // that meet at hour 30.
    void ReceiveBank(const std::string& step, const std::string& coins) {
        Receive(
            {Entry("bank", -1, 10, kBankSteps), Entry("bank", 20, 30, kBankSteps), Entry("bank", 30, 40, kBankSteps)},
            {{"pigRankStep", step}, {"pigCollectCoin", coins}});
    }

    void TickAt(int64_t hour) {
        Time::SetUnixMs(kStart + hour * kHour);
        mManager.UpdateTime();
    }

    /// What a tick at that hour announces, and the hour at which that period ends.
    std::string GiftEventAt(int64_t hour) {
        // Fresh for each call, so the result holds what this one tick announced and stays empty if
        // it announced nothing.
        std::string heard;
        Observer<DataEvt> listener;
        for (const DataEvt evt : {DataEvt::ShowGift, DataEvt::HadBuyGift}) {
            listener.BindEvtN(evt, {&listener, [&heard, evt](const EvtArgs& args) {
                                        heard += evt == DataEvt::ShowGift ? "shown " : "hidden ";
                                        heard += std::to_string((args.Get<int64_t>(0) - kStart) / kHour);
                                    }});
        }
        // Registered before the tick, or its announcements would be missed.
        GlobalData::Instance().subject.Register(listener);
        TickAt(hour);
        return heard;
    }

    static Activity_PigRank& Bank() { return *ActivityManager::GetActivity<Activity_PigRank>(); }

    ActivityManager& mManager = ActivityManager::Instance();
    std::string mOpened;
    bool mQueued = false;
};

TEST_F(ActivitiesTest, NothingOpensOrSpeaksWithoutTheServer) {
    EXPECT_EQ(GiftEventAt(1), "");
    EXPECT_FALSE(ActivityManager::IsOpen("bank"));
    EXPECT_FALSE(ActivityManager::IsOpen("giftpack"));
    EXPECT_EQ(ActivityManager::RemainTime("bank"), 0);
}

TEST_F(ActivitiesTest, TheBankStaysClosedOnDataThatItCannotUse) {
    // In turn: a step that is not in the table, no step, no coins, and coins that are not a
    // number.
    for (const auto& [step, coins] : {std::pair{"7", "0"}, {"", "0"}, {"1", ""}, {"1", "many"}}) {
        ReceiveBank(step, coins);
        EXPECT_FALSE(Bank().IsOpen()) << step << " " << coins;
    }
    std::vector<std::string> steps = DeeplyNestedObjects();
    // An object where a list belongs, and a valid list made unusable by a comment in front of it.
    steps.insert(steps.end(), {"{}", std::string("// the first step\n") + kBankSteps});
    for (const std::string& text : steps) {
        const size_t before = Log::Errors().size();
        Receive({Entry("bank", -1, 10, text)}, {{"pigRankStep", "1"}, {"pigCollectCoin", "0"}});
        TickAt(1);
        EXPECT_FALSE(Bank().IsOpen()) << text.substr(0, 40);
        const std::vector<std::string> errors = Log::Errors();
        // Exactly one more error: the tick after `Receive` must not report the same bad text
        // again.
        ASSERT_EQ(errors.size(), before + 1) << text.substr(0, 40);
        EXPECT_THAT(errors.back(), testing::HasSubstr("malformed"));
    }
}

TEST_F(ActivitiesTest, OnlyAFirstPassFillsTheBank) {
    // Step "-1" is a bank not yet begun; the first pass moves it to "1". Two stars pay 20, and the
    // better result on the same level adds nothing.
    ReceiveBank("-1", "0");
    GlobalData::UpdateLevel(1, 2, 0);
    EXPECT_TRUE(Bank().TakeNewCoins(1));
    GlobalData::UpdateLevel(1, 3, 0);
    EXPECT_FALSE(Bank().TakeNewCoins(1));
    EXPECT_EQ(Bank().CollectCoins(), 20);
    EXPECT_EQ(GlobalData::GetUserData("activityData", "pigRankStep"), "1");
}

TEST_F(ActivitiesTest, BreakingPaysBetweenTheTwoMarks) {
    // 99 is below the lower mark, so nothing is paid and the coins stay. 100 is just enough, and
    // 650 is cut to the upper mark of 500; both of these empty the bank.
    for (const auto& [held, paid] : {std::pair{99, 0}, {100, 100}, {650, 500}}) {
        ReceiveBank("1", std::to_string(held));
        const int before = GlobalData::Coins();
        Bank().BuyCoins();
        EXPECT_EQ(GlobalData::Coins() - before, paid);
        EXPECT_EQ(Bank().CollectCoins(), paid ? 0 : held);
    }
}

TEST_F(ActivitiesTest, ABankThatRanOutIsEmptiedAndCollectsAgainInTheNextRound) {
    ReceiveBank("1", "50");
    EXPECT_TRUE(mQueued);
    // Hour 11 lies in the gap between the first two rounds.
    TickAt(11);
    EXPECT_FALSE(Bank().IsOpen());
    EXPECT_FALSE(mQueued);

    TickAt(21);
    GlobalData::UpdateLevel(1, 3, 0);
    TickAt(31);
    // Three stars in the second round pay 30. A total of 80 would mean that the 50 from the first
    // round had survived.
    EXPECT_EQ(Bank().CollectCoins(), 30);
    // The third round ends at hour 40, nine hours after this tick.
    EXPECT_EQ(Bank().RemainTime(), 9 * kHour);
}

TEST_F(ActivitiesTest, AWinOpensTheBankNearAMarkUnlessItWasHushedForTheDay) {
    // 90 and 480 lie close to the marks 100 and 500 and open the bank itself; 200 is close to
    // neither and opens the view of the stars.
    for (const auto& [held, opened] : {std::pair{"90", "bank"}, {"200", "stars"}, {"480", "bank"}}) {
        ReceiveBank("1", held);
        Bank().CheckOpenPanel(2);
        // `exchange` clears the name, so that a case which opens nothing cannot pass on the one
        // before it.
        EXPECT_EQ(std::exchange(mOpened, ""), opened) << held;
    }
    Activity_PigRank::SetQuiet(true);
    Bank().CheckOpenPanel(2);
    EXPECT_EQ(mOpened, "");
    EXPECT_FALSE(mQueued);
    // The two ticks put the end of the hush between 23 and 25 hours after it began.
    TickAt(23);
    EXPECT_TRUE(Activity_PigRank::IsQuiet());
    TickAt(25);
    EXPECT_FALSE(Activity_PigRank::IsQuiet());
}

TEST_F(ActivitiesTest, TheFirstOfferIsShownOnce) {
    Receive({Entry("giftpack", -1, 1000, kGiftSteps)}, {{"giftPackState", "-1"}});
    // The offer lasts 48 hours from `kStart`, and the pause after it 96, to hour 144. At 168 that
    // is over, yet nothing is announced again.
    EXPECT_EQ(GiftEventAt(47), "shown 48");
    EXPECT_EQ(GiftEventAt(50), "hidden 144");
    EXPECT_EQ(GiftEventAt(168), "");
}

TEST_F(ActivitiesTest, ALaterOfferComesTwoDaysInSixAfterADaysPause) {
    Receive({Entry("giftpack", -1, 1000, kGiftSteps)}, {{"giftPackState", "1"}, {"openGiftTime", "5"}});
    GlobalData::Instance().subject.Notify(DataEvt::GiftState);
    // A pause of one day, then two days shown and four hidden: 24 + 48 = 72, 72 + 96 = 168, 168 +
    // 48 = 216.
    EXPECT_EQ(GiftEventAt(1), "hidden 24");
    EXPECT_EQ(GiftEventAt(25), "shown 72");
    EXPECT_EQ(GiftEventAt(73), "hidden 168");
    EXPECT_EQ(GiftEventAt(169), "shown 216");

    GlobalData::Instance().subject.Notify(DataEvt::GiftState);
    // Hour 200 is inside the period shown until 216, so the silence comes from the second notice
    // and not from the clock.
    EXPECT_EQ(GiftEventAt(200), "") << "there is no third pack";
}

}  // namespace
}  // namespace vorn
