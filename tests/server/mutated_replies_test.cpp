/*
 * Feeds altered copies of good server replies to the code that reads them, and checks that no
 * round leaves the player with negative coins or lets through a gift reward of zero or less. Each
 * round covers the envelope, the four session callbacks and the gift payload, then runs a frame
 * before it looks at the coins. Whether a given text is accepted is left open, since an altered
 * reply may still be valid.
 */
#include "server/native/http_native.h"
#include "server/requests/http_respond.h"
#include "server/session_test.h"
#include "support/mutator.h"

namespace vorn {
namespace {

using MutatedReplies = SessionTest;

/// Replies as the server sends them, each to the place that reads it.
struct Seed {
    const char* text;
    void (NetworkManager::*callback)(bool, const std::string&, int64_t);
};

TEST_F(MutatedReplies, AreReadOrLoggedAndLeaveNothingNegative) {
    Launch("{}");
    const std::vector<std::string> envelopes = {R"({"code": 0, "data": "{\"signTimes\": 2}", "time": 5000})",
                                                R"({"code": 1, "data": null, "time": 1000})"};
    const std::vector<std::string> logins = {
        R"({"userData": [{"key": "Sign", "value": [{"key": "signtimes", "value": "3"}]},
                         {"key": "videos", "value": [{"key": "signVideo", "value": "1"}]}]})"};
    const std::vector<std::string> signs = {R"({"signTimes": 3, "lastSignTime": 1700000000000})"};
    const std::vector<std::string> videos = {R"({"key": "signVideo", "value": "2"})"};
    const std::vector<std::string> activities = {R"([{"activityId": "bank", "state": "{\"stars\": 4}"}])"};
    const std::vector<std::string> gifts = {R"({"state": 0, "reward": [{"itemid": "1001", "value": 500}]})"};

    // One negative value makes the whole payload unreadable. The loop below relies on this rule.
    EXPECT_EQ(ReadReply<HttpRespondGiftData>(R"({"state": 0, "reward": [{"itemid": "1001", "value": -500}]})", "gift"),
              std::nullopt);
    Mutator mutator;
    NetworkManager& session = Session();
    for (int mutation = 0; mutation < Mutator::Count(200); ++mutation) {
        HttpRequestBase request;
        // Does nothing, as only the reading of the envelope is under test here.
        request.callback = {this, [](bool, const std::string&, int64_t) {}};
        request.RequestCallback(true, "url", 200, mutator.Mutate(envelopes));
        session.LoginPostCallback(true, mutator.Mutate(logins), 5);
        session.SignPostCallback(true, mutator.Mutate(signs), 5);
        session.VideoPostCallback(true, mutator.Mutate(videos), 5);
        session.ActivityPostCallback(true, mutator.Mutate(activities), 5);
        const std::string gift = mutator.Mutate(gifts);
        // A refused gift is a good outcome. An accepted one must have rewards above zero
        // throughout.
        if (const auto answer = ReadReply<HttpRespondGiftData>(gift, "gift")) {
            for (const auto& reward : answer->reward) EXPECT_GT(reward.value, 0) << gift;
        }
        RunFrame();
        // The game is launched once, so the coins carry over from one round to the next.
        EXPECT_GE(GlobalData::Coins(), 0);
    }
    Seen();
}

}  // namespace
}  // namespace vorn
