/*
 * Plays the game session through logins, pauses, crashes and lost data, and compares what the
 * screens were asked, what the player was told, the record in memory and the rows in the server's
 * database. Launch() builds a new engine each time while the profile folder and the server's
 * database stay, so logging in twice on one profile acts as a restart of the game. Profiles stand
 * for devices: LogIn() gives them the same device id, so "phone" and "tablet" reach one account.
 * Seen() and Told() empty what they return, so an expectation covers only what happened since the
 * previous look.
 */
#include "server/session_test.h"

#include "support/full_disk.h"

#include <csignal>

#include "data/rules/common_tools.h"
#include "engine/core/notice.h"
#include "engine/core/time.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string Dialog(const char* textId, int code) {
    return CommonTools::FormatLan(textId) + "\n" + std::to_string(code);
}

// The kernel lists the files mapped into this process here, so a shared library shows up by its
// path once it is loaded.
std::string LoadedLibraries() {
    std::ostringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.str();
}

TEST_F(SessionTest, OfflineLoadsTheLocalRecordAndOpensNoLibrary) {
    // Tests can share one process, and a library that an earlier one loaded may still be mapped.
    // The last check therefore counts only if it was absent at the start.
    const bool wasLoadedByAnotherTest = LoadedLibraries().find("libvexl") != std::string::npos;
    Launch("{}");
    Session().BeginLogin();
    GlobalData::AddCoin(70, true);
    RunFrame();

    // The second launch uses the same profile, so the 70 coins can only come from what the first
    // one saved.
    Launch("{}");
    Session().BeginLogin();
    EXPECT_THAT(Seen(), ElementsAre("hide logo", "main menu"));
    EXPECT_EQ(GlobalData::Coins(), 70);

    // With the account off a request gets an empty id and leaves no reply due. Handing that id
    // back, pausing and resuming must not log an error either.
    EXPECT_EQ(Session().SendHttpRequest("signInfo", HttpCallback()), "");
    Session().RemoveRequest("");
    Session().OnApplicationPause(true);
    Session().OnApplicationPause(false);
    EXPECT_FALSE(Session().IsReplyDue());
    EXPECT_THAT(Log::Errors(), IsEmpty());
    Quit();
    if (!wasLoadedByAnotherTest) {
        EXPECT_THAT(LoadedLibraries(), Not(HasSubstr("libvexl")));
    }
}

TEST_F(OnlineTest, TheAdFreeStateFollowsTheLoadedRecordOfflineAndOnline) {
    const std::map<std::string, std::string> modes = {{"offline", "{}"}, {"online", mServer.GameSettings()}};
    for (const auto& [profile, settings] : modes) {
        // The first pass finds no prop and adds one; the second launches on the same profile and
        // must find it. Each mode has its own profile, or the online passes would start with the
        // offline prop.
        for (const bool ownsProp : {false, true}) {
            Launch(settings, profile);
            Session().BeginLogin();
            Settle();
            EXPECT_EQ(SDKManager::Instance().GetClearAdStatus(), ownsProp) << profile;
            GlobalData::AddProp(PropId::ADFree, 1);
            RunFrame();
        }
    }
}

TEST_F(OnlineTest, AFirstLoginBringsANewRecordTheSignInAndTheActivities) {
    LogIn();
    EXPECT_THAT(Seen(),
                ElementsAre("hide logo", "wait", "end wait", "main menu", "sign-in", "activities", "activities"));
    EXPECT_THAT(Log::Errors(), IsEmpty());

    EXPECT_EQ(GlobalData::Instance().UserId, mServer.Sql("SELECT id FROM users"));
    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), 2);
    EXPECT_EQ(mServer.Sql("SELECT record FROM users"), GlobalData::_GameRecord().ToJson());
    EXPECT_EQ(GlobalData::GetUserData("Sign", "signtimes"), "0");
    EXPECT_EQ(GlobalData::GetUserData("videos", "signVideo"), "1");
    EXPECT_EQ(GlobalData::GetUserData("activityData", "pigRankStep"), "-1");
    // Neither time is on a later date than the other, so both fall on the same day.
    EXPECT_FALSE(CommonTools::IsLaterDate(kServerTime, CommonTools::ServerNow()));
    EXPECT_FALSE(CommonTools::IsLaterDate(CommonTools::ServerNow(), kServerTime));
    for (const char* id : {"bank", "giftpack"}) {
        ASSERT_NE(GlobalData::GetActivityData(id), nullptr) << id;
        const ActivityData& entry = GlobalData::GetActivityData(id)->front();
        EXPECT_TRUE(CommonTools::CheckInTime(std::stoll(entry.openTime), std::stoll(entry.closeTime))) << id;
    }
}

TEST_F(OnlineTest, ThreeThousandLevelsComeBackWholeOnAnEmptyProfile) {
    LogIn();
    // Writes levels 1 to 2999 straight into the record, and only level 3000 goes through
    // UpdateLevel(). The server thus has to receive the whole record although a single levelChange
    // is reported.
    GlobalData::SafeModifyValue([](GameRecord& record) {
        for (int level = 1; level < 3000; ++level) {
            record.starData.push_back(1 + level % 3);
            record.scoreData.push_back(100'000 + level);
        }
    });
    GlobalData::UpdateLevel(3000, 3, 777);
    Settle();
    const std::string record = GlobalData::_GameRecord().ToJson();
    EXPECT_EQ(mServer.Sql("SELECT group_concat(key) FROM actions"), "achiStatistics,levelChange");

    // This profile has no data of its own, so the record must come from the server.
    LogIn("new phone");
    EXPECT_EQ(GlobalData::CurrentLevel(), 3001);
    // Compared as a bool, so that a mismatch does not print two records of 3000 levels.
    EXPECT_TRUE(GlobalData::_GameRecord().ToJson() == record);
}

/// What the player was told since the last look.
std::vector<std::string> Told() {
    std::vector<std::string> told;
    while (const auto notice = Notices::Instance().Take()) told.push_back(notice->text);
    return told;
}

/// Levels won and coins, as a player leaves them.
TEST_F(OnlineTest, ANewAccountStartsWithWhatWasPlayedOffline) {
    const std::string offline = PlayOffline(50, 500);

    LogIn();
    EXPECT_EQ(GlobalData::_GameRecord().ToJson(), offline);
    EXPECT_EQ(mServer.Sql("SELECT record FROM users"), offline);
    // The offline progress is already there at revision 1, so it did not arrive as a later change
    // to an empty record.
    EXPECT_EQ(mServer.Sql("SELECT revision FROM users"), "1");
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(Log::Errors(), IsEmpty());

    // Back without the account, the same profile still holds the progress: level 1 plus 50 wins
    // gives 51.
    Launch("{}");
    Session().BeginLogin();
    EXPECT_EQ(GlobalData::CurrentLevel(), 51);
}

TEST_F(OnlineTest, OfflineProgressGivesWayToAnAccountThatHasSomeAndIsKeptAsideOnce) {
    LogIn("tablet");
    Play(5, 827);
    Settle();
    const std::string accounts = GlobalData::_GameRecord().ToJson();
    const std::string offline = PlayOffline(50, 1050);

    // The account has progress of its own, so it wins even though the phone got further offline: 5
    // levels against 50. The phone's record goes under the first aside key and the player is told
    // once.
    LogIn();
    EXPECT_EQ(GlobalData::_GameRecord().ToJson(), accounts);
    EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_aside_1"), offline);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("while offline was kept aside")));
    LogIn();
    EXPECT_THAT(Told(), IsEmpty());

    // This device's copy of the account, older than the tablet's since the tablet played on, is no offline progress.
    LogIn("tablet");
    Play(1, 5);
    Settle();
    LogIn();
    // The tablet won 5 levels and then 1 more, so the next one is 1 + 5 + 1 = 7.
    EXPECT_EQ(GlobalData::CurrentLevel(), 7);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_FALSE(Prefs::Instance().HasKey("vorn_Record_aside_2"));
}

TEST_F(OnlineTest, ADamagedStoreIsKeptAsideAndTheServersRecordTakenWithTheDevicesKeptToo) {
    LogIn();
    Play(12, 300);
    Settle();
    const std::string onServer = GlobalData::_GameRecord().ToJson();
    const std::string unsent = EarnUnsent();
    // The game must be closed before its store is cut short, so that no open connection works on
    // the file meanwhile.
    Quit();
    const auto store = mFolder.Path() / "phone" / "account-book.db";
    std::filesystem::resize_file(store, 1000);
    mServer.Restart();

    LogIn();
    // The server never saw the 5 coins earned while it was away: its record has 300 and the one
    // kept aside has 305.
    EXPECT_EQ(GlobalData::_GameRecord().ToJson(), onServer);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("account data on this device could not be read")));
    EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_aside_1"), unsent);
    EXPECT_EQ(std::filesystem::file_size(store.string() + ".damaged-1"), 1000);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("could not be read")));

    LogIn();
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_THAT(Seen(), Contains("main menu"));
}

TEST_F(OnlineTest, ProgressThatAStoreLostIsKeptThoughTheLoginThatFoundItFailedOrTheStoreIsGone) {
    for (const bool isGone : {false, true}) {
        SCOPED_TRACE(isGone ? "gone" : "damaged");
        // Starts each pass with an empty profile, while the account on the server carries on: the
        // coins are 300 in the first pass and 600 in the second. That is why they are read and not
        // written as a constant.
        std::filesystem::remove_all(mFolder.Path() / "phone");
        LogIn();
        Play(12, 300);
        Settle();
        const int onServer = GlobalData::Coins();
        const std::string unsent = EarnUnsent();
        Quit();
        const auto store = mFolder.Path() / "phone" / "account-book.db";
        if (isGone) {
            // SQLite may keep data in the files beside the database, so the store is gone only
            // when they are too.
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
        } else {
            std::filesystem::resize_file(store, 1000);
            // This login meets the damaged store but cannot fetch a record. The unsent progress
            // must still be there to be put aside by the next login.
            LogIn();  // finds the server away
            EXPECT_THAT(Seen(), Contains(CommonTools::FormatLan("Net_Text1")));
            Quit();
        }
        mServer.Restart();

        LogIn();
        EXPECT_EQ(GlobalData::Coins(), onServer);
        EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_aside_1"), unsent);
        EXPECT_THAT(Told(), ElementsAre(HasSubstr("account data on this device could not be read")));
        LogIn();
        EXPECT_THAT(Told(), IsEmpty());
    }
}

TEST_F(OnlineTest, ASecondAccountOnTheProfileBeginsAsANewPlayer) {
    LogIn();
    Play(10, 900);
    Settle();
    // LogIn() would use the default device id again; another id on the same folder makes a second
    // account.
    Launch(mServer.GameSettings("another-device"));
    Session().BeginLogin();
    Settle();
    // The first account's level 11 lies in this profile and must not leak into the new account.
    EXPECT_EQ(GlobalData::CurrentLevel(), 1);
    EXPECT_EQ(mServer.Sql("SELECT group_concat(record ->> 'coin') FROM users"), "900,0");
}

TEST_F(OnlineTest, AStoreThatCannotBeWrittenIsNamedInTheLoginDialog) {
    Launch(mServer.GameSettings());
    {
        // The disk is full only during the first attempt. Launch() has finished before it, and the
        // dialog is confirmed after it, so the retry can succeed.
        const FullDisk full;
        Session().BeginLogin();
        Settle();
    }
    EXPECT_THAT(Seen(), ElementsAre("hide logo", "wait", "end wait", CommonTools::FormatLan("Net_Text4")));
    EXPECT_THAT(CommonTools::FormatLan("Net_Text4"), HasSubstr("cannot be saved on this device"));

    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("wait", "end wait", "main menu", "sign-in", "activities", "activities"));
}

TEST_F(OnlineTest, AFailedLoginIsRetriedFromItsDialog) {
    mServer.Kill();
    LogIn();
    const std::string failure = CommonTools::FormatLan("Net_Text1");
    EXPECT_THAT(Seen(), ElementsAre("hide logo", "wait", "end wait", failure));
    EXPECT_THAT(Log::Errors(), ElementsAre("LoginFail"));

    // Confirming logs in again within the same launch, which is why "hide logo" does not come
    // back.
    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("wait", "end wait", failure));

    // The server returns on the same port, so the settings given at launch still lead to it.
    mServer.Restart();
    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("wait", "end wait", "main menu", "sign-in", "activities", "activities"));
}

TEST_F(OnlineTest, PlayGoesOnThroughAServerCrashAndLosesNothing) {
    LogIn();
    Seen();
    GlobalData::AddCoin(10, true);
    Settle();

    mServer.Kill();
    GlobalData::AddCoin(20, true);
    Session().OnApplicationPause(true);  // sends the batch at once
    Session().SendHttpRequest("signInfo", HttpCallback());
    // Waits until the failure has been noticed, so that the next 40 coins are earned after it and
    // not in the batch that failed.
    ASSERT_TRUE(RunUntil([] { return !Log::Errors().empty(); }));
    EXPECT_THAT(Log::Errors(), ElementsAre("网络错误 -1"));
    GlobalData::AddCoin(40, true);
    mServer.Restart();
    Settle();

    EXPECT_EQ(CoinsOnServer(), "70");
    // Each amount appears once: the batch of 20 was sent again after the crash and was not counted
    // twice.
    EXPECT_EQ(mServer.Sql("SELECT group_concat(content ->> 'diffCount') FROM actions"), "10,20,40");
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(OnlineTest, AGameKilledDuringAnOutageLosesNothing) {
    const auto playAndDie = [&] {
        LogIn();
        mServer.Kill();
        GlobalData::AddCoin(20, true);
        Session().OnApplicationPause(true);  // seals a batch, which finds no server
        RunFrame();
        GlobalData::AddCoin(5, true);
        RunFrame();
        raise(SIGKILL);
    };
    // The lambda runs in a forked child, and SIGKILL gives it no chance to clean up. Its Kill()
    // clears the process id only in the child's copy, so Restart() below still has the old server
    // to reap.
    ASSERT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    mServer.Restart();
    // Nothing reached the server before the game died. The 25 coins below are the sealed 20 and
    // the later 5, both read back from the phone's store.
    ASSERT_EQ(CoinsOnServer(), "0");

    LogIn();
    EXPECT_EQ(GlobalData::Coins(), 25);
    EXPECT_EQ(CoinsOnServer(), "25");
    EXPECT_EQ(mServer.Sql("SELECT count(*) FROM actions"), "2");
}

TEST_F(OnlineTest, OutOfSyncLeadsThroughItsDialogToTheOtherDevicesRecord) {
    LogIn();
    GlobalData::AddCoin(1, true);
    RunFrame();  // saved, and not sent yet
    LogIn("tablet");
    GlobalData::AddCoin(500, true);
    Settle();

    // The phone still holds 1 unsent coin earned on a record that the tablet has since moved on
    // from. The server refuses it and stays at 500.
    LogIn();
    EXPECT_THAT(Seen(), Contains(Dialog("Net_Text2", 1)));
    EXPECT_THAT(Log::Errors(), ElementsAre("DataOutSync  Mismatch"));
    EXPECT_EQ(CoinsOnServer(), "500");

    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("destroy views", "wait", "end wait", "main menu"));
    // Confirming takes the server's record, so the phone's own coin is dropped: 500, and then 507
    // after 7 more.
    EXPECT_EQ(GlobalData::Coins(), 500);
    GlobalData::AddCoin(7, true);
    Settle();
    EXPECT_EQ(CoinsOnServer(), "507");
}

TEST_F(OnlineTest, AnInvalidSessionLeadsThroughItsDialogToANewOneWithTheProgressKept) {
    LogIn();
    Seen();
    const std::string oldToken = GlobalData::Instance().UserToken;
    mServer.EndSessions();
    // The server refuses this change because its session is gone, yet the coins must survive the
    // new login and arrive as 30.
    GlobalData::AddCoin(30, true);
    Settle();
    EXPECT_THAT(Seen(), ElementsAre(Dialog("Net_Text3", -999)));

    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("destroy views", "wait", "end wait", "main menu"));
    EXPECT_EQ(CoinsOnServer(), "30");

    Session().SendHttpRequest("signInfo", {&Session(), &NetworkManager::SignPostCallback});
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("sign-in")) << "the game's requests must carry the new token";

    const std::string newToken = GlobalData::Instance().UserToken;
    // Ends the game before its files are read. The next line proves that the log was written, or
    // the search below could pass on an empty one.
    Quit();
    ASSERT_THAT(mFolder.Read("phone/log.txt"), HasSubstr("Logged in"));
    for (const auto& root : {mFolder.Path(), mServer.Folder().Path()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (!file.is_regular_file()) continue;
            const std::string content = mFolder.Read(file.path());
            // Neither token may stand in a file of the game or the server. The message names only
            // the file, not its content.
            EXPECT_TRUE(content.find(oldToken) == content.npos && content.find(newToken) == content.npos) << file;
        }
    }
}

TEST_F(OnlineTest, ARePullThatFailsIsRetriedAsANewLogin) {
    LogIn();
    // Raises the error dialog directly. With the sessions gone, confirming it pulls with a token
    // that is no longer valid, and this failure must lead to the login dialog.
    HttpRequestBase::ShowError(-1000);
    mServer.EndSessions();
    ConfirmDialog();
    Settle();
    EXPECT_EQ(Seen().back(), CommonTools::FormatLan("Net_Text1"));

    ConfirmDialog();
    Settle();
    EXPECT_THAT(Seen(), ElementsAre("wait", "end wait", "main menu"));
}

TEST_F(OnlineTest, OnlyAResumeOnALaterServerDayAsksForTheDaysDataAgain) {
    LogIn();
    Seen();
    // Moves the game's clock between pause and resume, as if the device had slept that long.
    const auto resumeAfter = [&](int64_t milliseconds) {
        Session().OnApplicationPause(true);
        Time::SetUnixMs(Time::UnixMs() + milliseconds);
        Session().OnApplicationPause(false);
        Settle();
        return Seen();
    };
    // Six hours after noon is still the same day.
    EXPECT_THAT(resumeAfter(kDay / 4), IsEmpty());
    // The server is a process with a clock of its own, so it has to be moved to the next day
    // separately. The game's clock is then 6 + 12 = 18 hours past noon, at 06:00 of that day.
    mServer.Restart(kServerTime + kDay);
    EXPECT_THAT(resumeAfter(kDay / 2), ElementsAre("sign-in", "activities", "activities"));
    // The new day's data has been asked for already, so another resume brings nothing.
    EXPECT_THAT(resumeAfter(0), IsEmpty());
}

}  // namespace
}  // namespace vorn
