/*
 * Checks that the player's record and settings survive restarts, a killed process, damaged text
 * and unreadable copies from the server. A change is first held by GlobalData, LateUpdate passes
 * it to Prefs, and the end of the engine's frame puts it in the profile folder; tests stop at
 * different points along this path. Most of them store a text under "vorn_Record", call LoadData
 * and compare the record, the notice for the player, the log and the copy kept aside. The restart
 * tests use Session to run the data twice on one folder.
 */
#include <fmt/ranges.h>

#include <csignal>
#include <limits>

#include "data/rules/common_tools.h"
#include "data_test.h"
#include "engine/core/notice.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using SavingTest = DataTest;

/// One run of the game's data on a profile folder.
struct Session {
    // The order matters: the preferences must be open before the modules start, because GlobalData
    // reads its settings from them in Init. The record is loaded last, once frames have run until
    // the modules are ready.
    explicit Session(const TempFolder& profile) {
        Prefs::Instance().Open(profile.Path());
        ModuleMngr::Register(GlobalData::Instance());
        EntryHelper::Run();
        while (!ModuleMngr::Instance().IsInited()) engine.RunFrame();
        GlobalData::LoadData();
    }

    // As a member it exists before the constructor's body, which already runs frames on it.
    Engine engine;
};

TEST(Restart, ThreeThousandLevelsSurviveInOneWrite) {
    const TempFolder profile;
    GameRecord before;
    {
        Session session(profile);
        int saves = 0;
        // Stars go 2, 3, 1 and round again, so no level is left without one and the player ends on
        // level 3001. Played in order, the levels leave no gap that would be refused.
        for (int level = 1; level <= 3000; ++level) GlobalData::UpdateLevel(level, level % 3 + 1, level * 977);
        GlobalData::AddBuyData("1", 2);
        // An ID with an accent and a line break shows that escapes and UTF-8 survive the way to
        // the file and back.
        GlobalData::UpdateAchi("é\n", 7);
        // Switched on only now, so that the changes above send no actions and the counter sees
        // nothing but the save of the record.
        GameConfig::Instance().bUseAccountBook = true;
        DataPorts::Instance().accountBook.saveRecord = [&](const std::string&) { ++saves; };
        session.engine.RunFrame();
        // The second frame has nothing new to save. The count of 1 therefore covers both rules:
        // many changes make one write, and a frame without changes makes none.
        session.engine.RunFrame();
        EXPECT_EQ(saves, 1);
        // A copy, taken before the first run ends, to compare with what the second run reads from
        // the folder.
        before = GlobalData::_GameRecord();
    }
    const Session session(profile);
    EXPECT_EQ(GlobalData::CurrentLevel(), 3001);
    EXPECT_TRUE(GlobalData::_GameRecord() == before);
}

TEST(RestartDeathTest, AKilledGameLeavesItsLastFinishedFrame) {
    const TempFolder profile;
    // Runs in the child process of the death test, so the kill leaves the test program itself
    // alive. What the two share is the profile folder.
    const auto playAndDie = [&] {
        Session session(profile);
        GlobalData::AddCoin(5, false);
        // This frame ends, so the 5 coins are in the folder.
        session.engine.RunFrame();
        GlobalData::AddCoin(70, false);
        // Hands the 70 coins to Prefs without ending the frame. They have not reached the folder
        // when the process dies, so the next start finds 5 coins and not 75.
        GlobalData::Instance().LateUpdate();
        // SIGKILL cannot be caught, so no destructor or exit handler gets the chance to write
        // anything more.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Session session(profile);
    EXPECT_EQ(GlobalData::Coins(), 5);
}

TEST_F(SavingTest, ANewRecordIsWrittenOnlyOnceItChangesAndInTheStoredForm) {
    // Nothing has changed since the record was made, so there must be nothing to write.
    GlobalData::Instance().LateUpdate();
    EXPECT_FALSE(Prefs::Instance().HasKey("vorn_Record"));
    GlobalData::AddCoin(7, true);
    GlobalData::Instance().LateUpdate();
    // The text is compared whole, so the names and order of the keys are fixed here, along with
    // what a new player owns: two each of four props, the ball 2001 and star award step 1. Stored
    // saves depend on these names.
    EXPECT_EQ(Prefs::Instance().GetString("vorn_Record"),
              R"({"coin":7,"starData":[],"scoreData":[],"propData":[{"propId":"1003","ownNum":2},)"
              R"({"propId":"1005","ownNum":2},{"propId":"1006","ownNum":2},{"propId":"1004","ownNum":2}],)"
              R"("buyData":[],"ballData":["2001"],"achiData":[],"BrickNum":0,"UsePropNum":0,"BallShootNum":0,)"
              R"("FirstPassNum":0,"StarAwardStep":1})");
}

TEST_F(SavingTest, OnlineTheBookHoldsTheRecordAndKeysMayBeMissingOrUnknown) {
    GoOnlineWithEmptyRecord();
    Prefs::Instance().SetString("vorn_Record", R"({"coin":1})");
    // The book's 9 coins win over the 1 coin on the device. The unknown key "later" is passed
    // over, and keys that are absent or null leave their part as in an empty GameRecord.
    DataPorts::Instance().accountBook.loadRecord = [] { return R"({"coin":9,"later":[1],"propData":null})"; };
    GlobalData::LoadData();
    EXPECT_TRUE(GlobalData::_GameRecord() == GameRecord{.coin = 9});
}

TEST_F(SavingTest, EveryDamagedRecordIsKeptOnceUnderAKeyOfItsOwn) {
    const std::vector<std::string> damaged = {
        R"({"coin":5,"starDa)",
        R"({"coin":"many"})",
        R"({"starData":[1,2],"scoreData":[1]})",
        R"({"ballData":["2001","2001"]})",
        "[]",
    };
    for (const std::string& text : damaged) {
        Prefs::Instance().SetString("vorn_Record", text);
        GlobalData::LoadData();
        // Loading the same text again must not make another copy. If it did, the copies would take
        // more numbers and the comparison by index below would fail.
        GlobalData::LoadData();
        EXPECT_TRUE(Notices::Instance().Take()) << text;
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // The copies are numbered from 1 in the order they were made, and hold the text exactly as
        // it was stored.
        EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_damaged_" + std::to_string(i + 1)), damaged[i]);
    }
    EXPECT_THAT(Log::Errors().back(), HasSubstr("vorn_Record_damaged_5"));
}

TEST_F(SavingTest, TextThatIsNoRecordGivesANewOne) {
    // A text cut off in the middle, a list, a number and a string: none of them is a JSON object,
    // so no part can be saved from it.
    for (const char* text : {R"({"coin":5,"starDa)", "[]", "7", R"("coin")"}) {
        Prefs::Instance().SetString("vorn_Record", text);
        GlobalData::LoadData();
        EXPECT_TRUE(GlobalData::_GameRecord() == GlobalData::CreatNewRecord()) << text;
        EXPECT_THAT(Notices::Instance().Take(), Optional(testing::Field(&Notice::text, HasSubstr("a new game begins"))))
            << text;
    }
}

/// One stored value that cannot stand, among good ones that must all be kept.
struct OneBadValue {
    std::string text;
    // Parts not named here have the defaults of GameRecord, not what a new player owns: a repaired
    // save without props gets none as a gift.
    GameRecord expected;
    std::string logged;  ///< a value set right, as the log tells it
    const char* parts;   ///< the parts of the record named to the player
};

/// A record of `levels` levels, each won with one star and a score of 5.
std::string LevelsWon(size_t levels) {
    // The round brackets matter: they make `levels` copies of the value, where braces would make a
    // list of two numbers. Two levels give {"starData":[1,1],"scoreData":[5,5]}; the doubled
    // braces in the format stand for single ones.
    const std::vector<int> stars(levels, 1), scores(levels, 5);
    return fmt::format(R"({{"starData":[{}],"scoreData":[{}]}})", fmt::join(stars, ","), fmt::join(scores, ","));
}

TEST_F(SavingTest, OneBadValueIsSetRightAndNamedAndTheRestIsKept) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // Taken from the shipped table, so the case with two levels too many stays right when levels
    // are added.
    const size_t levels = TableManager::GetTable<Table_Level>()->m_DataList.size();
    // The step names the next chest, so after the last one it stands one past the end. That is the
    // highest value a record may keep.
    const int afterLastChest = static_cast<int>(TableManager::GetTable<Table_StarAward>()->m_DataList.size()) + 1;
    // 100,000 lists inside one another. The brackets are balanced, so only the depth is wrong, and
    // a reader that calls itself for each level could run out of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    std::string deepObject;
    // The same with objects, 1000 deep: for a depth of 2 the text would be {"a":{"a":1}}.
    for (int i = 0; i < 1000; ++i) deepObject += R"({"a":)";
    deepObject += "1" + std::string(1000, '}');
    // A number out of range moves to the nearest allowed one: -5 coins become 0, 5 stars become 3.
    // A value of the wrong kind becomes its default, so "many" coins are 0. Entries without a
    // usable ID are dropped. A repeated prop is added to the first, 4 + 9 = 13, while a repeated
    // purchase or ball is dropped. Stars decide how many levels there are: missing scores become 0
    // and surplus scores go. Several values may be wrong in one text; `logged` then names one of
    // them, `parts` the whole list.
    const std::vector<OneBadValue> cases = {
        {R"({"coin":-5,"starData":[3,2],"scoreData":[900,400],"ballData":["2001","2004"]})",
         {.starData = {3, 2}, .scoreData = {900, 400}, .ballData = {"2001", "2004"}},
         "the coins (-5, now 0)",
         "your coins"},
        {R"({"coin":"many","starData":[3],"scoreData":[900],"BrickNum":40})",
         {.starData = {3}, .scoreData = {900}, .BrickNum = 40},
         R"(the coins ("many", now 0))",
         "your coins"},
        {R"({"coin":7,"starData":[3,5,-1],"scoreData":[900,400,20]})",
         {.coin = 7, .starData = {3, 3, 0}, .scoreData = {900, 400, 20}},
         "the stars of level 2 (5, now 3)",
         "the stars of your levels"},
        {R"({"coin":7,"starData":[3,"2"],"scoreData":[900,400]})",
         {.coin = 7, .starData = {3, 0}, .scoreData = {900, 400}},
         R"(the stars of level 2 ("2", now 0))",
         "the stars of your levels"},
        {R"({"coin":7,"starData":[3,2,1],"scoreData":[900]})",
         {.coin = 7, .starData = {3, 2, 1}, .scoreData = {900, 0, 0}},
         "the scores of levels 2 to 3 (missing, now 0)",
         "the scores of your levels"},
        {R"({"coin":7,"starData":[3],"scoreData":[900,400]})",
         {.coin = 7, .starData = {3}, .scoreData = {900}},
         "the score of level 2 (no stars, dropped)",
         "the scores of your levels"},
        {R"({"coin":7,"starData":{"1":3},"scoreData":[]})",
         {.coin = 7},
         "the list of stars ({\"1\":3}, now empty)",
         "the stars of your levels"},
        {R"({"propData":[{"propId":"1003","ownNum":4},{"propId":"1005","ownNum":1},{"propId":"1003","ownNum":9}]})",
         {.propData = {{"1003", 13}, {"1005", 1}}},
         "a second entry of prop 1003 (9, added to the first)",
         "your power-ups"},
        {R"({"propData":[{"propId":"1003","ownNum":4},{"propId":"1005","ownNum":-2}]})",
         {.propData = {{"1003", 4}, {"1005", 0}}},
         "the count of prop 1005 (-2, now 0)",
         "your power-ups"},
        {R"({"propData":[{"propId":"1003","ownNum":4},{"propId":1005,"ownNum":1}]})",
         {.propData = {{"1003", 4}}},
         "entry 2 of the props",
         "your power-ups"},
        {R"({"buyData":[{"itemId":"3","buyTimes":2,"lastBuyTime":0},{"itemId":"3","buyTimes":1}],"coin":7})",
         {.coin = 7, .buyData = {{"3", 2, 0}}},
         "a second entry of shop entry 3 (dropped)",
         "your shop purchases"},
        {R"({"buyData":[{"itemId":"3","buyTimes":2,"lastBuyTime":18446744073709551615}],"coin":7})",
         {.coin = 7, .buyData = {{"3", 2, std::numeric_limits<int64_t>::max()}}},
         "the time of the purchases of shop entry 3 (18446744073709551615, now 9223372036854775807)",
         "your shop purchases"},
        {R"({"ballData":["2001","2004","2001"],"coin":7})",
         {.coin = 7, .ballData = {"2001", "2004"}},
         "a second entry of ball 2001 (dropped)",
         "your ball skins"},
        {R"({"ballData":["2001",2004,""],"coin":7})",
         {.coin = 7, .ballData = {"2001"}},
         "entry 2 of the balls (2004, dropped)",
         "your ball skins"},
        {R"({"achiData":[{"achiId":"101","step":"2"}],"coin":7})",
         {.coin = 7, .achiData = {{"101", 0}}},
         R"(the step of achievement 101 ("2", now 0))",
         "your goals"},
        {R"({"coin":7,"UsePropNum":99999999999,"BallShootNum":12})",
         {.coin = 7, .UsePropNum = kMost, .BallShootNum = 12},
         "the props used (99999999999, now 2147483647)",
         "the count of power-ups used"},
        {R"({"coin":7,"StarAwardStep":null})",
         {.coin = 7},
         "the star reward step (null, now 1)",
         "your next star chest"},
        {R"({"coin":7,"StarAwardStep":-5})", {.coin = 7}, "the star reward step (-5, now 1)", "your next star chest"},
        {R"({"coin":7,"StarAwardStep":2147483647})",
         {.coin = 7, .StarAwardStep = afterLastChest},
         fmt::format("the star reward step (2147483647, now {})", afterLastChest),
         "your next star chest"},
        {R"({"propData":[{"propId":"1003","ownNum":4},{"ownNum":7}]})",
         {.propData = {{"1003", 4}}},
         R"(entry 2 of the props ({"ownNum":7}, dropped))",
         "your power-ups"},
        {R"({"coin":7,"buyData":[{"buyTimes":2}],"achiData":[{"achiId":"","step":2}]})",
         {.coin = 7},
         "entry 1 of the purchases",
         "your shop purchases, your goals"},
        {LevelsWon(levels + 2),
         {.starData = std::vector(levels, 1), .scoreData = std::vector(levels, 5)},
         fmt::format("the stars of levels {} to {} (past the last level, dropped)", levels + 1, levels + 2),
         "the stars of your levels, the scores of your levels"},
        // A number is taken to the nearest whole one in range, and only one that was not whole already is named.
        {R"({"coin":12.0,"BrickNum":2.5,"BallShootNum":3})",
         {.coin = 12, .BrickNum = 3, .BallShootNum = 3},
         "the bricks destroyed (2.5, now 3)",
         "the count of bricks broken"},
        {R"({"coin":1e30,"UsePropNum":-1e30})",
         {.coin = kMost},
         "the coins (1e+30, now 2147483647)",
         "your coins, the count of power-ups used"},
        {R"({"starData":[3,2.5],"scoreData":[900,-1e30]})",
         {.starData = {3, 3}, .scoreData = {900, kLeast}},
         "the stars of level 2 (2.5, now 3)",
         "the stars of your levels, the scores of your levels"},
        {R"({"buyData":[{"itemId":"3","buyTimes":2.0,"lastBuyTime":-1e30}],"achiData":[{"achiId":"101","step":1e30}]})",
         {.buyData = {{"3", 2, std::numeric_limits<int64_t>::min()}}, .achiData = {{"101", kMost}}},
         "the time of the purchases of shop entry 3 (-1e+30, now -9223372036854775808)",
         "your shop purchases, your goals"},
        // Past a double's range, a number is still a number, and the rest of the record stands.
        {R"({"coin":1e400,"starData":[3,3],"scoreData":[-1e400,)" + std::string(400, '9') + "]}",
         {.coin = kMost, .starData = {3, 3}, .scoreData = {kLeast, kMost}},
         "the coins (1.7976931348623157e+308, now 2147483647)",
         "your coins, the scores of your levels"},
        {R"({"coin":-1,"BrickNum":-1,"UsePropNum":-1,"StarAwardStep":4})",
         {.StarAwardStep = 4},
         "the coins (-1, now 0)",
         "your coins, the count of bricks broken, the count of power-ups used"},
        // A value nested too deeply is of the wrong kind, wherever it stands.
        {R"({"coin":)" + deep + R"(,"starData":[3,2],"scoreData":[900,400]})",
         {.starData = {3, 2}, .scoreData = {900, 400}},
         "the coins ([[[[",
         "your coins"},
        {R"({"coin":7,"ballData":["2001",)" + deepObject + R"(,"2004"]})",
         {.coin = 7, .ballData = {"2001", "2004"}},
         "entry 2 of the balls ({\"a\":{\"a\"",
         "your ball skins"},
        {R"({"coin":7,"propData":[{"propId":"1003","ownNum":/* [ */)" + deep + "}]}",
         {.coin = 7, .propData = {{"1003", 0}}},
         "the count of prop 1003 ([[[[",
         "your power-ups"},
        // Text that is no UTF-8 reads as U+FFFD, and an id spelled with it is no id in the game.
        {"{\"coin\":7,\"achiData\":[{\"achiId\":\"10\xFF\x31\",\"step\":2},{\"achiId\":\"102\",\"step\":1}]}",
         {.coin = 7, .achiData = {{"102", 1}}},
         "entry 1 of the achievements ({\"achiId\":\"10\xEF\xBF\xBD\x31\"",
         "your goals"},
        {"{\"coin\":7,\"ballData\":[\"2001\",\"20\xED\xA0\x80\",\"2004\",\"\xC3\x28\"]}",
         {.coin = 7, .ballData = {"2001", "2004"}},
         "entry 4 of the balls (\"\xEF\xBF\xBD(\", dropped)",
         "your ball skins"},
        {R"({"coin":7,"ballData":["2001","\ud800"],"propData":[{"propId":"\udc00x","ownNum":3},{"propId":"1003","ownNum":2}]})",
         {.coin = 7, .propData = {{"1003", 2}}, .ballData = {"2001"}},
         "entry 2 of the balls (\"\xEF\xBF\xBD\", dropped)",
         "your power-ups, your ball skins"},
        // A name spelled so no longer says what its value was, which is lost; at the top, nor which part it was.
        {"{\"co\xFFin\":500,\"starData\":[3],\"scoreData\":[900]}",
         {.starData = {3}, .scoreData = {900}},
         "a value of the record whose name was damaged (\"co\xEF\xBF\xBDin\": 500, lost)",
         "a part whose name was damaged"},
        {"{\"coin\":7,\"propData\":[{\"propId\":\"1003\",\"own\xFFNum\":9},{\"propId\":\"1005\",\"ownNum\":1}]}",
         {.coin = 7, .propData = {{"1003", 0}, {"1005", 1}}},
         "a value of entry 1003 whose name was damaged (\"own\xEF\xBF\xBDNum\": 9, lost)",
         "your power-ups"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [text, expected, logged, parts] = cases[i];
        Prefs::Instance().SetString("vorn_Record", text);
        GlobalData::LoadData();
        EXPECT_TRUE(GlobalData::_GameRecord() == expected) << text << "\n" << GlobalData::_GameRecord().ToJson();
        const std::optional<Notice> notice = Notices::Instance().Take();
        // An assertion that ends the test, because the notice is read right below.
        ASSERT_TRUE(notice) << text;
        // The sentence still has its placeholder. The parts travel beside it as an argument, and
        // FormatLan joins the two when the notice is shown.
        EXPECT_THAT(notice->text, HasSubstr("set right: {0}")) << text;
        // There is one argument, however many parts were repaired: their names are joined with
        // commas in it.
        EXPECT_THAT(notice->arguments, ElementsAre(parts)) << text;
        // The log also holds the lines of earlier cases and may hold other repairs of this one, so
        // a single match is enough.
        EXPECT_THAT(Log::Errors(), Contains(HasSubstr(logged))) << text;
        // Even a repaired save is kept as it was, since a repair can lose something. The number
        // fits because each case has a text of its own and adds one copy.
        EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_damaged_" + std::to_string(i + 1)), text);
    }
}

TEST_F(SavingTest, OnlineAServersCopyThatCannotBeReadGivesWayToTheDevicesOwnWhichIsSentOnce) {
    // Differs clearly from both an empty and a new record, so the comparison shows that the
    // device's copy was the one taken.
    const GameRecord own{.coin = 395, .starData = std::vector(12, 3), .scoreData = std::vector(12, 80)};
    // Text nested too deeply, a text cut off, a list and a number. As the whole of the server's
    // copy none of them is a record, so there is nothing to repair.
    const std::vector<std::string> unreadable = {std::string(100'000, '[') + std::string(100'000, ']'),
                                                 R"({"coin":5,"starDa)", "[]", "7"};
    for (size_t i = 0; i < unreadable.size(); ++i) {
        const std::string& servers = unreadable[i];
        GoOnlineWithEmptyRecord();
        // Stored after going online and before the load, so it is the copy that the device falls
        // back on.
        Prefs::Instance().SetString("vorn_Record", own.ToJson());
        std::vector<std::string> sent;
        DataPorts::Instance().accountBook.loadRecord = [&] { return servers; };
        DataPorts::Instance().accountBook.saveRecord = [&](const std::string& json) { sent.push_back(json); };
        // Two starts while the server keeps giving the same bad text. The record is loaded and
        // sent at both, but the copy kept aside and the notice must not be repeated.
        for (int start = 0; start < 2; ++start) {
            GlobalData::LoadData();
            GlobalData::Instance().LateUpdate();
            EXPECT_TRUE(GlobalData::_GameRecord() == own) << servers.substr(0, 20);
        }
        // One entry for each start: the device's record goes to the server whole, to take the
        // place of the one that could not be read.
        EXPECT_THAT(sent, ElementsAre(own.ToJson(), own.ToJson())) << servers.substr(0, 20);
        // The server's text is kept under the same numbered keys as a damaged local one. The
        // number moves on by one in each round although the text was loaded twice.
        EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_damaged_" + std::to_string(i + 1)), servers);
        EXPECT_THAT(Notices::Instance().Take(), Optional(testing::Field(&Notice::text, HasSubstr("on the server"))));
        // Take has just removed the notice, so a second one here would have come from the second
        // start.
        EXPECT_FALSE(Notices::Instance().Take()) << "told once";
    }

    // A copy that reads is the server's to give, set right where it must be; this device's gives way.
    DataPorts::Instance().accountBook.loadRecord = [] { return R"({"coin":-5,"starData":[1],"scoreData":[9]})"; };
    GlobalData::LoadData();
    // The device still holds its 395 coins and twelve levels, but they are not mixed in: the
    // server's one level stands, with its -5 coins set to 0.
    EXPECT_TRUE(GlobalData::_GameRecord() == (GameRecord{.starData = {1}, .scoreData = {9}}));
    EXPECT_THAT(Notices::Instance().Take(), Optional(testing::Field(&Notice::text, HasSubstr("set right"))));

    // With nothing of its own that reads, the device starts afresh, as offline, and keeps both texts aside.
    for (const char* devices : {"", "{\"coin\":5,\"starDa"}) {
        Prefs::Instance().SetString("vorn_Record", devices);
        DataPorts::Instance().accountBook.loadRecord = [] { return "[1]"; };
        GlobalData::LoadData();
        // A new record, with the props and ball a player starts with, not the empty one that going
        // online set.
        EXPECT_TRUE(GlobalData::_GameRecord() == GlobalData::CreatNewRecord());
        EXPECT_THAT(Notices::Instance().Take(),
                    Optional(testing::Field(&Notice::text, HasSubstr("a new game begins"))));
    }
    std::vector<std::string> kept;
    // The numbers have no gaps, so the first missing key ends the search.
    for (int i = 1; Prefs::Instance().HasKey("vorn_Record_damaged_" + std::to_string(i)); ++i) {
        kept.push_back(Prefs::Instance().GetString("vorn_Record_damaged_" + std::to_string(i)));
    }
    // The copies from the rounds above are still there, so the two texts only have to be among
    // those found.
    EXPECT_THAT(kept, testing::IsSupersetOf({"[1]", "{\"coin\":5,\"starDa"}));
}

TEST_F(SavingTest, TheNoticeNamesWhatWasSetRightInThePlayersLanguage) {
    const std::pair<LanType, const char*> cases[] = {
        {LanType::Deutsch,
         "Ein Teil deines Spielstands war beschädigt und wurde berichtigt: deine Münzen, deine Ball-Skins. Eine Kopie "
         "wurde gesichert."},
        {LanType::Japanese,
         "セーブデータの一部が壊れていたため、直しました：コイン、ボールスキン。コピーを残しました。"},
    };
    for (const auto& [language, shown] : cases) {
        // Set before the load and left until FormatLan, so that the sentence and the names of the
        // parts come out in the same language.
        GlobalData::SetCurrentLan(language);
        // Two parts are wrong, the coins and a ball given as a number, so the test also covers how
        // two names are joined in each language.
        Prefs::Instance().SetString("vorn_Record", R"({"coin":-5,"ballData":["2001",2004]})");
        GlobalData::LoadData();
        const std::optional<Notice> notice = Notices::Instance().Take();
        ASSERT_TRUE(notice);
        EXPECT_EQ(CommonTools::FormatLan(notice->text, notice->arguments), shown);
    }
}

TEST_F(SavingTest, SettingsAreReadAtStartAndWrittenAtTheEndOfTheFrame) {
    Prefs& prefs = Prefs::Instance();
    prefs.SetInt("sound", 0);
    prefs.SetInt("curlan", 7);
    prefs.SetString("curball", "2003");
    // Reads the values set above. "music" was not among them, and a setting that is not stored
    // counts as on.
    GlobalData::Instance().Init();
    EXPECT_FALSE(GlobalData::SoundState());
    EXPECT_TRUE(GlobalData::MusicState());
    EXPECT_EQ(GlobalData::CurrentLan(), LanType::Japanese);
    EXPECT_EQ(GlobalData::UseBallName(), "Ball_03");

    GlobalData::SetCurrentLan(LanType::Korean);
    GlobalData::SetUseGoldLine(true);
    // The setters change GlobalData alone; Prefs has the old number until LateUpdate. The stored
    // number stands for the language: 7 is Japanese and 9 Korean.
    EXPECT_EQ(prefs.GetInt("curlan"), 7);
    GlobalData::Instance().LateUpdate();
    EXPECT_EQ(prefs.GetInt("curlan"), 9);
    // The music setting was not touched here, but LateUpdate writes it out as well.
    EXPECT_EQ(prefs.GetInt("music"), 1);
    EXPECT_EQ(prefs.GetInt("UseGoldLine"), 1);
}

TEST_F(SavingTest, ALanguageOrBallThatDoesNotExistFallsBack) {
    // No language has the number 12, so the device's own is asked for: "de-AT" gives German,
    // stored as 2.
    Prefs::Instance().SetInt("curlan", 12);
    // A real ID, but of a prop. It has no row among the balls, so the first ball, 2001, is used.
    Prefs::Instance().SetString("curball", "1003");
    DataPorts::Instance().deviceLanguage = [] { return "de-AT"; };
    GlobalData::Instance().Init();
    // Read without a LateUpdate in between: Init itself stores the language it fell back on.
    EXPECT_EQ(Prefs::Instance().GetInt("curlan"), 2);
    EXPECT_EQ(GlobalData::CurrentBall(), "2001");
}

TEST_F(SavingTest, ClearingTheDataSavesANewRecordAtOnceAndQuietly) {
    Prefs& prefs = Prefs::Instance();
    GlobalData::AddCoin(10, false);
    GlobalData::SetCurrentBall("2005");
    prefs.SetInt("SignTimes", 4);
    // Drops the lines of the preparation, so the next look shows what ClearData alone brings
    // about.
    TakeJournal();
    GlobalData::ClearData();
    // The coins and the ball in use both change, but no event tells of it; the one line is the
    // analytics note about a new player.
    EXPECT_THAT(TakeJournal(), ElementsAre("new player"));
    // No LateUpdate has run since, so ClearData must have written the record and the ball to Prefs
    // by itself.
    EXPECT_EQ(GameRecord::FromJson(prefs.GetString("vorn_Record")).coin, 0);
    EXPECT_EQ(GlobalData::CurrentBall(), "2001");
    EXPECT_EQ(prefs.GetString("curball"), "2001");
    // The sign-in count is kept outside the record, so it has to be cleared separately, or the new
    // player would begin with 4.
    EXPECT_EQ(prefs.GetInt("SignTimes"), 0);
}

}  // namespace
}  // namespace vorn
