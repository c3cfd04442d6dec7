/*
 * Tests that a request the server cannot take yet is kept in Prefs under
 * PlayerKey::PendingRequests and sent later, whether the cause is an outage, an ended session or a
 * killed game. The tests send through Session(), stop and restart the server, and compare its
 * tables with what the game asked for. Most of them end with the broken coin bank, step -1 with 0
 * coins, which ServerBank() shows as "-1:0". The last test puts damaged text into the store by
 * hand.
 */
#include <csignal>
#include <nlohmann/json.hpp>

#include "data/player/player_key.h"
#include "engine/core/notice.h"
#include "server/session_test.h"

namespace vorn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the server keeps of a coin bank.
SavePigRankData Bank(const char* step, int coins) {
    SavePigRankData request;
    request.pigRankStep = step;
    request.pigCollectCoin = coins;
    return request;
}

class PendingRequestsTest : public OnlineTest {
protected:
    // Step and coins as one text, such as "1:300", or an empty text while the server has no bank.
    std::string ServerBank() const { return mServer.Sql("SELECT step || ':' || coins FROM coin_banks"); }
    std::string Answered() const { return mServer.Sql("SELECT group_concat(request, ' ') FROM answers"); }

    /// Until the waiting break of the bank has reached the server, and nothing waits any more.
    void AwaitTheBreak() {
        ASSERT_TRUE(RunUntil([&] { return ServerBank() == "-1:0"; }));
        // The server may hold the bank before the game has read the reply, and the stored request
        // goes only after that.
        Settle();
        EXPECT_FALSE(Prefs::Instance().HasKey(PlayerKey::PendingRequests));
    }
};

TEST_F(PendingRequestsTest, RequestsWaitOutAnOutageAndArriveOnceInTheOrderMadeTheBankOnlyAsItLastStood) {
    LogIn();
    Seen();
    mServer.Kill();
    Session().SendHttpRequest("savePigRankData", Bank("1", 40));
    // Waits for the first failure, so that the requests below are made while the outage is already
    // known.
    ASSERT_TRUE(RunUntil([] { return !Log::Errors().empty(); }));
    HttpRequestGift bought;
    bought.curGiftState = "buyGiftState";
    Session().SendHttpRequest("giftStateParameter", bought);
    Session().SendHttpRequest("savePigRankData", Bank("1", 80));
    Session().SendHttpRequest("saveGiftTimePram", HttpRequestGiftTime{});
    Session().SendHttpRequest("savePigRankData", Bank("-1", 0));

    mServer.Restart();
    ASSERT_TRUE(RunUntil([&] { return ServerBank() == "-1:0"; }));
    Settle();
    // Five requests were made and three arrive. The banks with 40 and 80 coins are replaced by the
    // last one, which comes after the gift time because it was made after it.
    EXPECT_EQ(Answered(), "/qztvorn/api/giftStateParameter /qztvorn/api/saveGiftTimePram /qztvorn/api/savePigRankData");
    EXPECT_EQ(mServer.Sql("SELECT value FROM user_values WHERE key = 'giftPackState'"), "2");
    EXPECT_THAT(Seen(), IsEmpty()) << "no dialog for a request that waits";
    EXPECT_THAT(Log::Errors(), Each(HasSubstr("-1")));
}

TEST_F(PendingRequestsTest, ARequestThatFindsTheSessionOverWaitsForTheNextLogin) {
    LogIn();
    Seen();
    mServer.EndSessions();
    Session().SendHttpRequest("savePigRankData", Bank("-1", 0));
    ASSERT_TRUE(RunUntil([this] { return !Seen().empty(); }));
    EXPECT_EQ(ServerBank(), "");
    // The refusal must not use up the request: it stays stored until the login that follows the
    // dialog.
    EXPECT_TRUE(Prefs::Instance().HasKey(PlayerKey::PendingRequests));

    ConfirmDialog();
    AwaitTheBreak();
}

TEST_F(PendingRequestsTest, WhatTheServerReadsBackDoesNotUndoARequestThatHasNotReachedIt) {
    LogIn();
    mServer.Kill();
    // The player's side changes first, as in the game. The server is down, so both requests are
    // still waiting when the login reply comes.
    GlobalData::UpdateUserData("activityData", std::vector<UserData>{{"pigRankStep", "-1"}, {"pigCollectCoin", "0"}});
    GlobalData::UpdateUserData("videos", UserData{"signVideo", "0"});
    Session().SendHttpRequest("savePigRankData", Bank("-1", 0));
    HttpRequestVideo video;
    video.key = "signVideo";
    Session().SendHttpRequest("doVideo", video);

    // As the server answers at the next start, with the full bank and the video it has not heard of.
    Session().LoginPostCallback(true, R"({"activityData": [{"key": "pigRankStep", "value": "1"},
        {"key": "pigCollectCoin", "value": "300"}], "videos": [{"key": "signVideo", "value": "1"}]})",
                                0);
    // The reply holds older values for the same keys. Taking them over would fill the broken bank
    // with 300 coins again.
    EXPECT_EQ(GlobalData::GetUserData("activityData", "pigRankStep"), "-1");
    EXPECT_EQ(GlobalData::GetUserData("activityData", "pigCollectCoin"), "0");
    EXPECT_EQ(GlobalData::GetUserData("videos", "signVideo"), "0");
}

TEST_F(PendingRequestsTest, AGameKilledBeforeItsRequestWentOutSendsItAtItsAccountsNextLoginOnly) {
    // Runs in the child process of ASSERT_EXIT, so the signal ends only that copy. No frame and no
    // shutdown code follows the send, so the request survives only if SendHttpRequest has already
    // written it to disk.
    const auto requestAndDie = [&] {
        LogIn();
        mServer.Kill();
        Session().SendHttpRequest("savePigRankData", Bank("-1", 0));
        raise(SIGKILL);
    };
    mServer.Sql("INSERT INTO coin_banks VALUES ('x', '1', 300)");
    ASSERT_EXIT(requestAndDie(), testing::KilledBySignal(SIGKILL), "");
    mServer.Restart();
    // The account came into being at the child's login, so the bank made above for 'x' can be
    // given to it only now.
    mServer.Sql("UPDATE coin_banks SET user = (SELECT id FROM users)");

    Launch(mServer.GameSettings("another-device"));
    Session().BeginLogin();
    Settle();
    // The full bank is untouched, so this login did not send the stored break.
    EXPECT_EQ(ServerBank(), "1:300") << "another account's request waits";
    EXPECT_TRUE(Prefs::Instance().HasKey(PlayerKey::PendingRequests));

    LogIn();
    AwaitTheBreak();
}

TEST_F(PendingRequestsTest, ARequestThatCannotBeReadIsKeptAsideAndToldAndTheOthersAreSent) {
    // The body is JSON inside a JSON string, so dump() adds the quotes and escapes that it needs
    // there.
    const std::string good =
        fmt::format(R"({{"id": "a1", "user": "", "name": "savePigRankData", "body": {}, "shownAhead": []}})",
                    nlohmann::json(R"({"requestId": "a1", "pigRankStep": "-1", "pigCollectCoin": 0})").dump());
    // Both lack fields that the good entry has. They are placed on either side of it, so reading
    // must go on past a damaged one.
    const std::string kDamaged[] = {R"({"id": "b2", "user": "", "name": "doSign"})",
                                    R"({"id": "c3", "user": "", "name": "hackTheServer", "body": "{}"})"};
    Launch("{}");
    Prefs::Instance().SetString(PlayerKey::PendingRequests, "[" + kDamaged[0] + "," + good + "," + kDamaged[1] + "]");
    Prefs::Instance().Commit();
    LogIn();
    ASSERT_TRUE(RunUntil([&] { return ServerBank() == "-1:0"; }));
    EXPECT_EQ(Answered(), "/qztvorn/api/savePigRankData");
    // Compared as parsed JSON, so that spacing does not matter. The number after the key rises
    // with each damaged store, and the next one below gets 2, so earlier text is not overwritten.
    EXPECT_EQ(nlohmann::json::parse(Prefs::Instance().GetString(std::string(PlayerKey::DamagedPendingRequests) + "1")),
              nlohmann::json::parse("[" + kDamaged[0] + "," + kDamaged[1] + "]"));
    const auto notice = Notices::Instance().Take();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->text, HasSubstr("could not be read, and will not be sent"));
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("2 of the requests that waited for the server cannot be read")));

    // Text that is no list at all is kept whole.
    Quit();
    Launch("{}");
    // Cut off in the middle of an entry, so not even the list can be parsed.
    Prefs::Instance().SetString(PlayerKey::PendingRequests, R"([{"id": "1", "user")");
    Prefs::Instance().Commit();
    LogIn();
    EXPECT_EQ(Prefs::Instance().GetString(std::string(PlayerKey::DamagedPendingRequests) + "2"),
              R"([{"id": "1", "user")");
    EXPECT_FALSE(Prefs::Instance().HasKey(PlayerKey::PendingRequests));
}

}  // namespace
}  // namespace vorn
