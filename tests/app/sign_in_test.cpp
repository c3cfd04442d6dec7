#include "app/reward_game_test.h"
#include "data/player/player_key.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"
#include "ui/sign/sign_book.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int64_t kDay = 86'400'000;
/// 2030-03-18.
constexpr int64_t kMidnight = 21'991 * kDay;
constexpr int64_t kNoon = kMidnight + kDay / 2;

class SignInTest : public RewardGameTest {
protected:
    /// Opens the view at that time, collects the reward and closes it.
    std::vector<std::string> SignAt(int64_t time) {
        Time::SetUnixMs(time);
        Tap("SignButton");
        const std::vector<std::string> numbers = CollectRewards();
        Tap("CloseButton");
        return numbers;
    }

    /// Opens the view on a day that is signed, and sees that it pays nothing.
    void ReopenAt(int64_t time) {
        Time::SetUnixMs(time);
        Tap("SignButton");
        EXPECT_TRUE(CanTap("CloseButton"));
        mDriver->Seconds(3);
        EXPECT_EQ(TopView(), "UISignPanel");
    }

    /// The week on screen: "x" for a signed day, "!" for the one being signed, "." for those to come.
    static std::string Week() {
        Node& view = UIManager::GetPanelScript("UISignPanel")->GetNode();
        std::string week;
        for (int place = 1; place <= 7; ++place) {
            Node& slot = *view.FindDescendant(std::to_string(place));
            week += slot.Find("Tick")->IsActive() ? 'x' : slot.Find("Today")->IsActive() ? '!' : '.';
        }
        return week;
    }

    static bool HasRedPoint() {
        return UIManager::UIRoot()->FindDescendant("SignButton")->Find("RedPoint")->IsActive();
    }

    static int StoredCount() { return Prefs::Instance().GetInt(PlayerKey::SignTimes); }
    static void RaiseSignState() { GlobalData::Instance().subject.Notify(DataEvt::SignState); }
};

TEST_F(SignInTest, SignsOnceADayAndPutsOutTheRedPoint) {
    LaunchToHome();
    EXPECT_TRUE(HasRedPoint());
    EXPECT_THAT(SignAt(kNoon), ElementsAre("50"));
    EXPECT_FALSE(HasRedPoint());

    LaunchToHome();
    ReopenAt(kNoon + kDay / 4);
    EXPECT_EQ(Week(), "x......");
    EXPECT_FALSE(CanTap("VideoButton"));
    EXPECT_THAT(Driver::Labels(), Contains(CommonTools::FormatLan("UI_SignIn_Extra")));
    EXPECT_THAT(Driver::Labels(), Not(Contains(CommonTools::FormatLan("UI_SignIn_Taken"))));
    Tap("CloseButton");
    ReopenAt(kNoon - 10 * kDay);
    Tap("CloseButton");

    // Only a later date is a new day: a clock set back to the 21st of February, after the 18th of March was signed,
    // pays nothing, though the day of the month is greater; nor does going back and forth between the two dates.
    for (const int64_t time : {kNoon - 25 * kDay, kNoon - kDay, kNoon, kNoon - 25 * kDay}) {
        LaunchToHome();
        EXPECT_FALSE(HasRedPoint());
        ReopenAt(time);
        Tap("CloseButton");
    }
    EXPECT_EQ(GlobalData::Coins(), 50);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_THAT(SignAt(kNoon + kDay), ElementsAre("1"));
    EXPECT_EQ(StoredCount(), 2);
}

TEST_F(SignInTest, AFinishedWeekStaysUntilTheNextBeginsAndTheLastWeekRepeats) {
    LaunchToHome();
    const int undos = GlobalData::PropCount(PropId::Rollback);
    int64_t now = kNoon;
    for (const auto& [lastDay, nextDay] : {std::pair{7, 8}, std::pair{91, 85}}) {
        Prefs::Instance().SetInt(PlayerKey::SignTimes, lastDay - 1);
        EXPECT_THAT(SignAt(now += kDay), ElementsAre("150", testing::_));
        EXPECT_EQ(StoredCount(), lastDay);
        ReopenAt(now);
        EXPECT_EQ(Week(), "xxxxxxx");
        Tap("CloseButton");

        Time::SetUnixMs(now += kDay);
        Tap("SignButton");
        EXPECT_EQ(Week(), "!......");
        EXPECT_FALSE(CanTap("CloseButton"));
        CollectRewards();
        EXPECT_EQ(Week(), "x......");
        EXPECT_EQ(StoredCount(), nextDay);
        Tap("CloseButton");
    }
    EXPECT_EQ(GlobalData::PropCount(PropId::Rollback), undos + 1);
}

TEST_F(SignInTest, ASigningCloseToMidnightCountsForItsOwnDay) {
    // The nearest float of the first lies in the next day, and that of the second in the day before.
    const int64_t late = kMidnight + kDay - 10'000;
    const int64_t early = kMidnight + 4 * kDay + 5'000;
    ASSERT_TRUE(CommonTools::IsLaterDate(static_cast<int64_t>(static_cast<float>(late)), late));
    ASSERT_TRUE(CommonTools::IsLaterDate(early, static_cast<int64_t>(static_cast<float>(early + 3'000))));

    LaunchToHome();
    SignAt(late);
    SignAt(late + kDay / 2);
    SignAt(early);
    ReopenAt(early + kDay / 2);
    EXPECT_EQ(StoredCount(), 3);
}

class OnlineSignInTest : public SignInTest {
protected:
    /// On to the view, which pops up by itself.
    void LogInToSign() {
        Launch(mServer.GameSettings());
        mDriver->Wait("UISignPanel");
        mDriver->Seconds(0.3);
    }

    std::string CoinsOnServer() {
        AwaitServer();
        return mServer.Sql("SELECT record ->> 'coin' FROM users");
    }

    /// Opens the view afresh once the server is quiet, and stops in the frame that posts its signing.
    void RunUntilPosted() {
        UIManager::HideUI<UISignPanel>(true);
        AwaitServer();
        UIManager::OpenUI<UISignPanel>();
        mDriver->RunUntil([] { return NetworkManager::Instance().IsReplyDue(); }, 3, "the request");
    }

    LocalServer mServer{kNoon, LocalServer::kQuiet};
};

TEST_F(OnlineSignInTest, PaysOnceADayHoweverOftenTheStateArrives) {
    LogInToSign();
    for (int i = 0; i < 30 && TopView() == "UISignPanel"; ++i) {
        RaiseSignState();
        mDriver->Seconds(0.1);
    }
    EXPECT_THAT(CollectRewards(), ElementsAre("50"));
    mDriver->Seconds(3);
    EXPECT_EQ(TopView(), "UISignPanel");
    EXPECT_EQ(Week(), "x......");
    EXPECT_FALSE(HasRedPoint());
    EXPECT_EQ(CoinsOnServer(), "50");

    Quit();
    mServer.Restart(kNoon + kDay);
    LogInToSign();
    EXPECT_EQ(Week(), "x!.....");
    EXPECT_THAT(CollectRewards(), ElementsAre("1"));
    EXPECT_EQ(StoredCount(), 0);
}

TEST_F(OnlineSignInTest, APostedSigningPaysAfterTheViewHasClosedAndARepeatedOneIsRefused) {
    LogInToSign();
    RunUntilPosted();
    UIManager::HideUI<UISignPanel>(true);
    EXPECT_EQ(SignBook::Progress()->cansignDay, 0) << "signed, while the sign waits for the server";
    // As another device of the account, or a game without the waiting sign, would ask.
    SignBook::Instance().Sign(1, {});
    EXPECT_EQ(GlobalData::Coins(), 0);

    EXPECT_EQ(CoinsOnServer(), "50");
    mDriver->Wait("UIConfirmPanel");
    EXPECT_THAT(Driver::Views(), Contains("UINormalRewardPanel"));
    EXPECT_THAT(TakeErrors(), Contains(testing::EndsWith("-2")));
    EXPECT_EQ(GlobalData::Coins(), 50);
    EXPECT_EQ(CoinsOnServer(), "50");
}

TEST_F(OnlineSignInTest, ASigningThatTheServerRefusesPaysNothing) {
    LogInToSign();
    CollectRewards();
    AwaitServer();
    UIManager::HideUI<UISignPanel>(true);
    // As a game whose clock ran ahead, or whose server's clock was set back after the signing, would ask.
    for (const int64_t serverTime : {kNoon, kNoon - kDay}) {
        if (serverTime != kNoon) {
            Quit();
            mServer.Restart(serverTime);
            LaunchToHome(mServer.GameSettings());
            AwaitServer();
        }
        SignBook::Instance().Sign(2, {});
        // A server's error code is told as any other, and the record is taken from the server again.
        mDriver->Wait("UIConfirmPanel");
        EXPECT_EQ(GlobalData::Coins(), 50);
        mDriver->Seconds(0.5);
        Tap("Confirm");
        mDriver->Wait("UIMainPanel");
        AwaitServer();
        EXPECT_EQ(GlobalData::Coins(), 50);
        EXPECT_EQ(mServer.Sql("SELECT value FROM user_values WHERE key = 'signTimes'"), "1");
        EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), "1") << "the refused day is no longer shown signed";
        EXPECT_THAT(TakeErrors(), Contains(testing::EndsWith("-2")));
    }
    EXPECT_EQ(CoinsOnServer(), "50");
}

TEST_F(OnlineSignInTest, DayNinetyOneIsFollowedByTheLastWeekAgain) {
    LogInToSign();
    CollectRewards();
    AwaitServer();
    Quit();
    mServer.Sql("UPDATE user_values SET value = 90 WHERE key = 'signTimes'");

    for (const auto& [days, count] : {std::pair{1, "91"}, std::pair{2, "85"}}) {
        mServer.Restart(kNoon + days * kDay);
        LogInToSign();
        EXPECT_EQ(Week(), days == 1 ? "xxxxxx!" : "!......");
        CollectRewards();
        EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), count);
        AwaitServer();
        Quit();
    }
}

TEST_F(OnlineSignInTest, TheVideoExtraIsTakenOnceADay) {
    LogInToSign();
    CollectRewards();
    AwaitServer();
    SkipVideo("VideoButton");
    EXPECT_EQ(GlobalData::Coins(), 50);

    WatchVideo("VideoButton");
    EXPECT_FALSE(CanTap("VideoButton"));
    EXPECT_THAT(CollectRewards(), ElementsAre("60"));
    EXPECT_EQ(CoinsOnServer(), "110");

    LaunchToHome(mServer.GameSettings());
    AwaitServer();
    Tap("SignButton");
    EXPECT_FALSE(CanTap("VideoButton"));
    EXPECT_THAT(Driver::Labels(), Contains(CommonTools::FormatLan("UI_SignIn_Taken")));
}

}  // namespace
}  // namespace vorn
