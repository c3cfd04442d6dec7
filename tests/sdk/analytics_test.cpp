/*
 * Checks which analytics events come out and what they carry. Calls on the builder become entries
 * in a journal, which the tests read back as lines of a name and its JSON fields. Events raised
 * before Start() are held until then.
 */
#include "sdk/analytics/analytics_thinkingdata.h"
#include "sdk/sdk_test.h"

namespace vorn {
namespace {

using namespace testing;

class AnalyticsTest : public SdkTest {
protected:
    static AnalyticsThinkingdata& Builder() { return AnalyticsThinkingdata::Instance(); }

    // Drops the event that Start() itself causes. Call it after Start(): with no event at all,
    // begin() + 1 would lie past the end.
    static Lines EventsAfterLogin() {
        const Lines events = TrackedEvents();
        return {events.begin() + 1, events.end()};
    }
};

// Fini() before the start sends nothing and loses nothing. The account is added from the login on,
// so the first entry stays without one while the last has "42".
TEST_F(AnalyticsTest, EventsWaitForTheStartAndCarryTheAccountFromItsLogin) {
    GameConfig::Instance().deviceId = "device";
    Builder().TrackLogin();
    Sdk().Fini();
    EXPECT_THAT(TrackedEvents(), IsEmpty());

    Start();
    EXPECT_EQ(TrackedEvents(), (Lines{R"(kq_newlogin {"firstLogin":1})", R"(kq_login {"login":1})"}));
    Sdk().LoginThinkingData("42");
    Sdk().Track("later");
    const auto entries = ReadJournal("analytics");
    EXPECT_EQ(entries.front()["device"], "device");
    EXPECT_FALSE(entries.front().contains("account"));
    EXPECT_EQ(entries.back()["account"], "42");
}

// Two missiles give "item_1":2, while Refresh is sent without a number and counted nowhere. The
// coin mark goes with the next item alone. Sending a level empties the counts, so the second stage
// starts again at 1, and the last one is empty. A second claim of a first time is sent as false.
TEST_F(AnalyticsTest, PropUsesAreCountedUntilTheLevelIsSent) {
    Start();
    Builder().TrackLevelWithFirstTime(true);
    Builder().TrackUseItemWithUseCoin(true);
    Builder().AnalyticsPropNum(SceneEvt::PropMissile);
    Builder().AnalyticsPropNum(SceneEvt::PropMissile);
    Builder().AnalyticsPropNum(SceneEvt::Refresh);
    Builder().TrackLevelDic();
    Builder().TrackLevelWithFirstTime(true);
    Builder().AnalyticsPropNum(SceneEvt::PropMissile);
    Builder().AnalyticsPropNum(SceneEvt::PropBackRound);
    Builder().ClearLevelDicAndTract();
    Builder().TrackLevelDic();
    EXPECT_EQ(EventsAfterLogin(), (Lines{R"(kq_item {"item_if":1,"ruby_If":true})", R"(kq_item {"item_if":1})",
                                         "kq_item {}", R"(kq_stage {"first_time":true,"item_1":2})",
                                         R"(kq_item {"item_if":1})", R"(kq_item {"item_if":5})",
                                         R"(kq_stage {"first_time":false,"item_1":1,"item_5":1})", "kq_stage {}"}));
}

// The second report changes a and keeps b and c from the first; d has no "=" and is left out. The
// other table starts without these fields. The byte 0xFF is not valid UTF-8 and becomes U+FFFD,
// and an unknown table gives no event.
TEST_F(AnalyticsTest, NativeReportsBuildOnTheLastOneOfTheirTable) {
    Start();
    Builder().BreakDownTolmi("vorn_an_ab", "a=1&b=&c=3");
    Builder().BreakDownTolmi("vorn_an_ab", "a=2&d");
    Builder().BreakDownTolmi("vornios_http", "e=\xff");
    Builder().BreakDownTolmi("unknown", "a=1");
    EXPECT_EQ(EventsAfterLogin(), (Lines{R"(vorn_an_ab {"a":"1","b":"","c":"3"})",
                                         R"(vorn_an_ab {"a":"2","b":"","c":"3"})", "vornios_http {\"e\":\"\uFFFD\"}"}));
}

}  // namespace
}  // namespace vorn
