/*
 * Tests single requests against a running server, and then the reading of replies without one. The
 * Requests tests log in, send, wait until everything has settled, and look at the reply, the
 * server's tables or the user data. The Replies tests hand texts straight to RequestCallback and
 * to the session's callbacks, and check that a bad text ends in the log or in a dialog and leaves
 * the player's data alone. Seen() also clears what it returns, so a bare call drops earlier
 * dialogs.
 */
#include "data/rules/common_tools.h"
#include "engine/core/time.h"
#include "server/native/http_native.h"
#include "server/requests/http_respond.h"
#include "server/session_test.h"
#include "support/nested_texts.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Requests : public OnlineTest {
protected:
    void SetUp() override {
        LogIn();
        Seen();
    }

    // Keeps just the data of a reply. A test can therefore tell from mReplies which callbacks ran,
    // and in what order.
    HttpCallback Collect() {
        return {this, [this](bool, const std::string& data, int64_t) { mReplies.push_back(data); }};
    }

    /// Fills in a request, sends it, and returns the data of its reply.
    template <class Request>
    std::string Exchange(const char* name, const std::function<void(Request&)>& fill) {
        Request request;
        fill(request);
        request.callback = Collect();
        // The callback runs during Settle(), so the replies must not be read before it.
        Session().SendHttpRequest(name, request);
        Settle();
        // Empties the list as it reads it, so that a later exchange cannot return an old reply.
        // The string is copied out before the temporary list goes.
        return mReplies.empty() ? "no reply" : std::exchange(mReplies, {}).back();
    }

    std::vector<std::string> mReplies;
};

TEST_F(Requests, SigningAndItsVideoEndUpInTheUserData) {
    // Collect() has taken the place of the request's own callback, so the reply is passed on to
    // the session by hand.
    Session().SignPostCallback(true, Exchange<HttpRequestSign>("doSign", [](auto& r) { r.signIndex = 1; }), 0);
    Session().VideoPostCallback(true, Exchange<HttpRequestVideo>("doVideo", [](auto& r) { r.key = "signVideo"; }), 0);

    EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), "1");
    EXPECT_GE(std::stoll(GlobalData::GetUserData("Sign", "lastsigntime").value()), kServerTime);
    EXPECT_EQ(GlobalData::GetUserData("videos", "signVideo"), "0");
    EXPECT_THAT(Seen(), IsEmpty()) << "today is signed, so there is no pop-up";
}

TEST_F(Requests, ARatingAndAGiftCodeAreUnderstoodByTheServer) {
    EXPECT_EQ(Exchange<HttpRequestIsRate>("hadSaveEvluation", [](auto&) {}), "false");
    Exchange<HttpRequestRate>("saveEvaluation", [](auto& rating) {
        rating.starCount = 2;
        // Characters outside ASCII and quotes have to come through JSON and the database
        // unchanged.
        rating.text = "太难 \"really\"";
        rating.MAXLevelIndex = 12;
    });
    EXPECT_EQ(Exchange<HttpRequestIsRate>("hadSaveEvluation", [](auto&) {}), "true");
    // The columns run together: 2 stars, the text, level 12, then a colon and language 1, which
    // the test does not set itself.
    EXPECT_EQ(mServer.Sql("SELECT stars || text || level || ':' || language FROM ratings"), "2太难 \"really\"12:1");

    const auto gifts = ReadPayload<HttpRespondGiftData>(
        Exchange<HttpRequestGiftKey>("activityCode", [](auto& r) { r.GiftKey = "welcome"; }), "activityCode");
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->state, 0);
    EXPECT_EQ(gifts->reward.at(0).itemid, PropId::Coin);
}

TEST_F(Requests, TheActivitiesStateComesBackAtTheNextLogin) {
    Exchange<SavePigRankData>("savePigRankData", [](auto& bank) {
        bank.pigRankStep = "1";
        bank.pigCollectCoin = 90;
    });
    Exchange<HttpRequestGift>("giftStateParameter", [](auto& r) { r.curGiftState = "curGiftState"; });
    Exchange<HttpRequestGiftTime>("saveGiftTimePram", [](auto& r) { r.openGiftTime = "openGiftTime"; });

    // A new login replaces the local values with the server's, which shows that the three requests
    // were stored there.
    LogIn();
    EXPECT_EQ(GlobalData::GetUserData("activityData", "pigCollectCoin"), "90");
    EXPECT_EQ(GlobalData::GetUserData("activityData", "giftPackState"), "1");
    EXPECT_NE(GlobalData::GetUserData("activityData", "openGiftTime"), "0");
}

TEST_F(Requests, ACancelledRequestCallsNothingButItsRefusalStillOpensTheDialog) {
    const std::string cancelled = Session().SendHttpRequest("signInfo", Collect());
    EXPECT_NE(Session().SendHttpRequest("hadSaveEvluation", Collect()), cancelled);
    Session().RemoveRequest(cancelled);
    Settle();
    // Only the second request answers, with "false". The removed one has left no reply.
    EXPECT_THAT(mReplies, ElementsAre("false"));

    // The wrong token makes the server refuse the request. Its callback is removed at once, so the
    // test waits for the log instead.
    Vexl::HttpNative::vexlhttp_addHeader(Vexl::HttpNative::EHttpType::HTTP_POST, "token", "wrong");
    Session().RemoveRequest(Session().SendHttpRequest("signInfo", Collect()));
    ASSERT_TRUE(RunUntil([] { return !Log::Errors().empty(); }));
    EXPECT_THAT(Log::Errors(), ElementsAre("网络错误 -999", "DataOutSync  UserIdInvalid"));
    EXPECT_THAT(Seen(), ElementsAre(EndsWith("\n-999")));
}

TEST_F(Requests, APostWithNoFreeHandleIsDroppedAndTheHandlesComeBack) {
    // No frame runs in this loop, so no handle comes back. The next request finds none and gets an
    // empty id at once instead of waiting.
    for (int i = 0; i < 97; ++i) ASSERT_NE(Session().SendHttpRequest("signInfo", Collect()), "");
    EXPECT_EQ(Session().SendHttpRequest("signInfo", Collect()), "");
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("signInfo is dropped")));
    Settle();
    EXPECT_THAT(mReplies, SizeIs(97));
    // Once the 97 replies are in, their handles can be used again.
    EXPECT_NE(Session().SendHttpRequest("signInfo", Collect()), "");
}

using Replies = SessionTest;

TEST_F(Replies, OnlyAGoodEnvelopeReachesTheCallback) {
    struct Case {
        bool ok;
        int status;
        const char* body;
        const char* outcome;
    };
    // With the clock at 1000, a reply time of 5000 gives +4000, and a reply without a time leaves
    // the difference at 9. The code has to be a whole number: "0" and 0.5 are logged. Code 77
    // still reaches the callback, while 1 opens a dialog. A failed request with code 0 does
    // nothing at all, but with code -1000 it opens the dialog. Status -1 opens one even where the
    // code is 0.
    constexpr Case kCases[] = {
        {true, 200, R"({"code": 0, "data": "true", "time": 5000})", "data true, clock +4000"},
        {true, 200, R"({"code": 77, "data": null, "time": 1000})", "data , clock +0"},
        {true, 200, R"({"code": 0, "data": "x"})", "data x, clock +9"},
        {false, 500, R"({"code": 0, "data": "x", "time": 5000})", ""},
        {false, -1, "", "logged"},
        {true, 200, "", "logged"},
        {true, 200, "<html>", "logged"},
        {true, 200, "[0]", "logged"},
        {true, 200, R"({"data": "x"})", "logged"},
        {true, 200, R"({"code": "0"})", "logged"},
        {true, 200, R"({"code": 0.5})", "logged"},
        {true, 200, R"({"code": 1})", "dialog 1"},
        {false, 500, R"({"code": -1000})", "dialog -1000"},
        {true, -1, R"({"code": 0})", "dialog -1"},
    };
    Launch("{}");
    Time::SetUnixMs(1000);
    for (const Case& c : kCases) {
        Seen();
        // The log grows over all cases, so each one compares with the count before it.
        const size_t errors = Log::Errors().size();
        *CommonTools::ServerDifTime = 9;
        std::string outcome;
        HttpRequestBase request;
        request.callback = {this, [&](bool, const std::string& data, int64_t) {
                                outcome = fmt::format("data {}, clock {:+}", data, *CommonTools::ServerDifTime);
                            }};
        request.RequestCallback(c.ok, "url", c.status, c.body);

        if (const auto seen = Seen(); !seen.empty()) {
            // The dialog's last line is the code, so "...\n-1000" becomes "dialog -1000". It is
            // appended, so a case that also ran the callback would not match.
            outcome += "dialog " + seen[0].substr(seen[0].rfind('\n') + 1);
        } else if (Log::Errors().size() > errors) {
            outcome += "logged";
        }
        EXPECT_EQ(outcome, c.outcome) << c.body;
    }
}

TEST_F(Replies, APayloadThatCannotBeReadIsLoggedAndChangesNothing) {
    Launch("{}");
    Seen();
    Session().SignPostCallback(true, R"({"signTimes": "three"})", 5);
    Session().VideoPostCallback(true, "[1]", 5);
    // The first entry is good, but the 7 after it must spoil the whole list, so "bank" stays
    // unknown.
    Session().ActivityPostCallback(true, R"([{"activityId": "bank"}, 7])", 5);
    // The videos come before the bad field, so the reply has to be read to its end before any of
    // it is applied.
    Session().LoginPostCallback(true, R"({"videos": [{"key": "signVideo", "value": "1"}], "late": 7})", 5);
    // A complete object with text after it. A reader that stopped at the first closing brace would
    // accept it.
    Session().LoginPostCallback(true, R"({}, "userData": {"videos": [{"key": "signVideo", "value": "1"}]})", 5);

    EXPECT_THAT(Log::Errors(), SizeIs(5));
    EXPECT_THAT(Seen(), IsEmpty());
    EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), std::nullopt);
    EXPECT_EQ(GlobalData::GetUserData("videos", "signVideo"), std::nullopt);
    EXPECT_EQ(GlobalData::GetActivityData("bank"), nullptr);
    EXPECT_EQ(*CommonTools::LastLoginTime, 0);
}

TEST_F(Replies, AReplyNestedDeeplyOrWithACommentIsLoggedAndChangesNothing) {
    Launch("{}");
    Seen();
    std::vector<std::string> texts = DeeplyNestedObjects();
    // Good apart from the comment, which some JSON readers can be told to skip.
    texts.emplace_back(R"({"signTimes": 3} // a server writes none)");
    for (const std::string& text : texts) {
        // Keeps the failure messages short, since the nested texts may be long.
        const std::string shown = text.substr(0, 40);
        const size_t errors = Log::Errors().size();
        bool called = false;
        HttpRequestBase request;
        request.callback = {this, [&](bool, const std::string&, int64_t) { called = true; }};
        request.RequestCallback(true, "url", 200, text);
        Session().SignPostCallback(true, text, 5);
        Session().LoginPostCallback(true, text, 5);
        RunFrame();

        EXPECT_FALSE(called) << shown;
        // One error from each of the three readers: the envelope, the signing and the login.
        EXPECT_EQ(Log::Errors().size(), errors + 3) << shown;
        EXPECT_THAT(Log::Errors().back(), HasSubstr("The server's reply cannot be read")) << shown;
    }
    EXPECT_THAT(Seen(), IsEmpty());
    EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), std::nullopt);
    EXPECT_EQ(*CommonTools::LastLoginTime, 0);
}

}  // namespace
}  // namespace vorn
