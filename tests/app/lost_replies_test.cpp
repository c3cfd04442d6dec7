#include <chrono>
#include <functional>
#include <thread>

#include "activities/activity_manager.h"
#include "activities/activity_pig_rank.h"
#include "app/reward_game_test.h"
#include "data/player/global_data.h"
#include "server/network_manager.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"
#include "ui/sign/sign_book.h"

namespace vorn {
namespace {

using testing::Contains;

constexpr char kCatalog[] = R"({"giftCodes": {"GIFT": {"reward": [{"itemid": "1001", "value": 500},
                                                                   {"itemid": "1003", "value": 2}]}},
    "activities": [{"activityId": "bank", "steps": [{"ID": "1", "openLevel": 1, "oneStarCoin": 40, "twoStarCoin": 40,
                    "threeStarCoin": 40, "minCoin": 90, "maxCoin": 100, "discount": 50}]}]})";

std::string ServerValue(const LocalServer& server, const std::string& key) {
    return server.Sql("SELECT value FROM user_values WHERE key = '" + key + "'");
}

/// What becomes of a request that changes what the server keeps, when its reply is lost, and the game ends before it
/// could send it again.
class LostReplies : public RewardGameTest {
protected:
    /// How the network fails at the moment of the request.
    enum class Outage {
        /// The server stalls with the request unread, and reads and acts on it once the game has ended.
        Stall,
        /// The server is gone, and never sees the request; it comes back before the next start.
        Crash,
    };

    struct Kind {
        const char* name;
        /// What a player does that sends it, from the home page.
        std::function<void(LocalServer&)> act;
        /// The server has acted on it.
        std::function<bool(LocalServer&)> hasReachedServer;
        /// What it pays, once: that prop's count goes up by so many.
        const char* paidProp;
        int paid;
        /// Whether the next start shows the player what the answer paid.
        bool showsReward;
        /// What the player still sees of it at the next start.
        std::function<bool()> isShown;
    };

    /// A new player, with the day's sign-in collected and a bank of 120 coins.
    void Begin() {
        for (const char* table : {"users", "sessions", "user_values", "redemptions", "coin_banks", "answers"}) {
            mServer.Sql(std::string("DELETE FROM ") + table);
        }
        std::filesystem::remove_all(mFolder.Path() / "profile");
        Launch(mServer.GameSettings());
        mDriver->Wait("UISignPanel");
        CollectRewards();
        AwaitServer();
        while (Driver::Views().size() > 1) UIManager::HideUI(TopView(), true);
        mDriver->Pass(3);
        AwaitServer();
    }

    /// Sends the request into the outage, and ends the game while it waits for its reply.
    void LoseTheReply(const Kind& kind, Outage outage) {
        outage == Outage::Stall ? mServer.Stop() : mServer.Kill();
        kind.act(mServer);
        // Long enough for the request to be on its way.
        for (int frame = 0; frame < 20; ++frame) {
            mDriver->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_FALSE(kind.hasReachedServer(mServer)) << kind.name;
        // What could not reach the server is logged; the player sees no dialog for it.
        EXPECT_THAT(Driver::Views(), testing::Not(Contains("UIConfirmPanel")));
        TakeErrors();
        Quit();
        if (outage == Outage::Stall) {
            mServer.Continue();
            ASSERT_TRUE(WaitFor([&] { return kind.hasReachedServer(mServer); }))
                << kind.name << ": the stalled request";
        } else {
            mServer.Restart();
        }
    }

    template <class Condition>
    static bool WaitFor(Condition condition) {
        for (int tries = 0; tries < 100; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static Activity_PigRank& Bank() { return *ActivityManager::GetActivity<Activity_PigRank>(); }

    LocalServer mServer{std::nullopt, kCatalog};
};

TEST_F(LostReplies, EachRequestActsOnceAndWhatPaysPaysOnceAtTheNextStart) {
    const Kind kKinds[] = {
        {"doSign",
         [](LocalServer& server) {
             // As if the day of the first sign-in were yesterday.
             server.Sql("UPDATE user_values SET value = value - 86400000 WHERE key = 'lastSignTime'");
             SignBook::Instance().Sign(2, {});
         },
         [](LocalServer& server) { return ServerValue(server, "signTimes") == "2"; }, PropId::Addball, 1, true,
         [] { return SignBook::Progress()->cansignDay == 0; }},
        {"activityCode",
         [](LocalServer&) {
             HttpRequestGiftKey request;
             request.GiftKey = "GIFT";
             NetworkManager::Instance().SendHttpRequest("activityCode", request);
         },
         [](LocalServer& server) { return server.Sql("SELECT count(*) FROM redemptions") == "1"; }, PropId::Coin, 500,
         true, [] { return GlobalData::PropCount(PropId::Boom) == 4; }},
        {"doVideo", [](LocalServer&) { SignBook::GrantExtra(1); },
         [](LocalServer& server) { return !ServerValue(server, "lastVideoTime").empty(); }, PropId::Coin, 60, false,
         [] { return !SignBook::CanTakeExtra(); }},
        {"savePigRankData", [](LocalServer&) { Bank().BuyCoins(); },
         [](LocalServer& server) { return server.Sql("SELECT coins FROM coin_banks") == "0"; }, PropId::Coin, 100,
         false, [] { return Bank().CollectCoins() == 0; }},
    };
    for (const Outage outage : {Outage::Stall, Outage::Crash}) {
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + (outage == Outage::Stall ? ", stalled" : ", crashed"));
            Begin();
            ASSERT_EQ(Bank().CollectCoins(), 120);
            const auto count = [&] {
                return kind.paidProp == std::string_view(PropId::Coin) ? GlobalData::Coins()
                                                                       : GlobalData::PropCount(kind.paidProp);
            };
            const int before = count();

            LoseTheReply(kind, outage);
            Launch(mServer.GameSettings());
            mDriver->Wait("UIMainPanel");
            AwaitServer();
            mDriver->Seconds(1);
            EXPECT_TRUE(kind.hasReachedServer(mServer));
            EXPECT_EQ(count(), before + kind.paid);
            EXPECT_TRUE(kind.isShown());
            if (kind.showsReward) {
                EXPECT_THAT(Driver::Views(), Contains("UINormalRewardPanel"));
            }
            TakeErrors();
            Quit();
        }
    }
}

}  // namespace
}  // namespace vorn
