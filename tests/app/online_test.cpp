/*
 * Runs the whole game against a local server and makes the session fail in four ways: no server at
 * login, a record changed behind the game's back, an ended session, and a stored copy that cannot
 * be read. Each test causes the trouble through mServer, lets the game run into it, and then
 * checks which side's record won, by the game's values or by SQL on the server. AwaitServer stands
 * between a change and its check, so that no reply is still due.
 */
#include "app/game_test.h"
#include "data/player/global_data.h"
#include "gameplay/battle_status.h"
#include "server/network_manager.h"
#include "support/local_server.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

/// The session's troubles as a player meets them, on the real screens.
class OnlineGame : public GameTest {
protected:
    void AwaitServer() {
        mDriver->RunUntil([] { return !NetworkManager::Instance().IsReplyDue(); }, 30, "the server");
    }

    void EnterBattleOnline() {
        Launch(mServer.GameSettings());
        mDriver->Wait("UIMainPanel");
        AwaitServer();
        mDriver->Battle(1);
    }

    void AwaitDialog() {
        mDriver->Wait("UIConfirmPanel");
        mDriver->Seconds(0.5);
    }

    // Reaching the menu is not enough: the battle, the dialog and the waiting view must also be
    // gone from beneath it.
    void ConfirmBackToMenu() {
        mDriver->Tap("Confirm");
        mDriver->Wait("UIMainPanel");
        AwaitServer();
        for (const char* view : {"UIBattlePanel", "UIConfirmPanel", "UINetWaitPanel"}) {
            EXPECT_THAT(Driver::Views(), Not(Contains(view)));
        }
    }

    LocalServer mServer{{}, LocalServer::kQuiet};
};

TEST_F(OnlineGame, AFailedLoginIsRetriedWithOneTap) {
    mServer.Kill();
    Launch(mServer.GameSettings());
    AwaitDialog();
    EXPECT_THAT(TakeErrors(), ElementsAre("LoginFail"));

    mServer.Restart();
    ConfirmBackToMenu();
}

TEST_F(OnlineGame, OutOfSyncEndsTheBattleAndBringsTheServersRecord) {
    EnterBattleOnline();
    AwaitServer();
    // The higher revision makes the server's copy the newer one, and the game learns of it only
    // with its next change, the 5 below. Here the server's 900 wins.
    mServer.Sql("UPDATE users SET record = json_set(record, '$.BrickNum', 900), revision = revision + 1");
    GlobalData::SetBrickNum(5);
    AwaitDialog();
    EXPECT_THAT(Driver::Labels(), Contains(EndsWith("\n1")));
    EXPECT_FALSE(BattleStatus::Current());
    EXPECT_THAT(TakeErrors(), ElementsAre("DataOutSync  Mismatch"));

    ConfirmBackToMenu();
    EXPECT_EQ(GlobalData::BrickNum(), 900);
}

TEST_F(OnlineGame, AnEndedSessionIsRenewedWithTheProgressKept) {
    EnterBattleOnline();
    mServer.EndSessions();
    GlobalData::SetBrickNum(5);
    AwaitDialog();
    EXPECT_THAT(TakeErrors(), ElementsAre("DataOutSync  UserIdInvalid"));

    ConfirmBackToMenu();
    // The opposite of the case above: with only the session lost, the device's 5 is kept and
    // reaches the server.
    EXPECT_EQ(mServer.Sql("SELECT record ->> 'BrickNum' FROM users"), "5");
}

TEST_F(OnlineGame, AServersCopyThatCannotBeReadIsSetRightByThisDevicesRecord) {
    Launch(mServer.GameSettings());
    mDriver->Wait("UIMainPanel");
    AwaitServer();
    mDriver->Pass(12);
    // Adds the difference, so the balance is 395 whatever the twelve levels paid.
    GlobalData::AddCoin(395 - GlobalData::Coins(), false);
    AwaitServer();
    Quit();
    ASSERT_EQ(mServer.Sql("SELECT record ->> 'coin' FROM users"), "395");

    // As a server that took a second device's copy without reading it would hold it.
    const std::string unreadable = std::string(100'000, '[') + std::string(100'000, ']');
    // The brackets balance, but they are nested 100,000 deep.
    mServer.Sql("UPDATE users SET record = '" + unreadable + "', revision = revision + 1");
    Launch(mServer.GameSettings());
    mDriver->Wait("UIMainPanel");
    AwaitServer();
    mDriver->Seconds(2);
    EXPECT_THAT(Driver::Labels(), Contains(testing::HasSubstr("on the server could not be read")));
    EXPECT_EQ(GlobalData::CurrentLevel(), 13);
    EXPECT_EQ(GlobalData::Coins(), 395);
    EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("The server's copy of the progress is damaged")));
    // Gives the device's record time to replace the damaged copy before the SQL below looks at it.
    AwaitServer();
    EXPECT_EQ(mServer.Sql("SELECT record ->> 'coin' FROM users"), "395");
    EXPECT_EQ(mServer.Sql("SELECT json_array_length(record ->> 'starData') FROM users"), "12");
}

}  // namespace
}  // namespace vorn
