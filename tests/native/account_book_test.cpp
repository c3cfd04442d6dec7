#include <fmt/core.h>

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "native/started_core.h"
#include "support/full_disk.h"
#include "support/local_server.h"
#include "support/nested_texts.h"
#include "vexl/ab.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> sCalls;

// The server's form of a record is a JSON object, as the server requires, whose text starts with "@", so that a
// missed conversion shows.
std::string ServerForm(std::string_view local) {
    return nlohmann::json{{"record", "@" + std::string(local)}}.dump();
}

std::string LocalForm(std::string_view server) {
    const auto record = nlohmann::json::parse(server, nullptr, /*allow_exceptions=*/false);
    const auto text = record.is_object() ? record.find("record") : record.end();
    return text != record.end() && text->is_string() ? text->get<std::string>().substr(1) : "";
}

constexpr VexlAbLoginCallbacks kLoginTable{
    [](int) { return vexlcore_store("fresh"); },
    [](int, const char* local, int len) {
        return vexlcore_store(ServerForm({local, static_cast<size_t>(len)}).c_str());
    },
    [](int, const char* ab, int len) {
        const std::string local = LocalForm({ab, static_cast<size_t>(len)});
        return vexlcore_store2(local.data(), static_cast<int>(local.size()));
    },
    [](int, const char*, const char*, const char*, int) { sCalls.push_back("success"); },
    [](int, const char*) { sCalls.push_back("failure"); },
    [](int, int) { vexlablogin_afterGet3rdLoginData("{}"); },
    [](int, int type) { sCalls.push_back(fmt::format("logout {}", type)); },
    [](int, int) { vexlablogin_afterFetch3rdUserInfo("{}"); },
    [](int) { sCalls.push_back("pause"); },
    [](int) { sCalls.push_back("resume"); }};
constexpr VexlAbCallbacks kSyncTable{
    [](int, int code, const char*) { sCalls.push_back(fmt::format("out of sync {}", code)); }};

/// The library and the real server, with a relay between them that can lose the server's replies.
class VexlAb : public StartedCore {
protected:
    VexlAb() { StartLibrary(); }
    ~VexlAb() override { StopLibrary(); }

    void StartLibrary() {
        sCalls.clear();
        vexlablogin_install(2, &kLoginTable, sizeof kLoginTable);
        vexlab_install(3, &kSyncTable, sizeof kSyncTable);
        vexlablogin_setStorageFile((profile.Path() / "book.db").c_str());
        vexlablogin_setSyncUrl(server.Url().c_str(), relaying.Url().c_str(), "qztvorn");
        vexlablogin_setNecessaryHeaders(1, "gp", "device");
    }

    static void StopLibrary() {
        vexlablogin_uninstall();
        vexlab_uninstall();
    }

    httplib::Server& Relay() {
        return relay.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            httplib::Client onward(server.Url());
            onward.set_read_timeout(90);
            const httplib::Headers session = {{"userId", request.get_header_value("userId")},
                                              {"token", request.get_header_value("token")}};
            const bool loses = losesReplies;
            const auto reply = onward.Post(request.path, session, request.body, "application/json");
            if (reply && !loses) response.set_content(reply->body, "application/json");
            if (const std::string replacement = Replacement(); !replacement.empty())
                response.set_content(replacement, "application/json");
            ++relayed;
        });
    }

    /// From now on the relay answers `body` in place of the server's reply, unless it is empty.
    void ReplaceReplies(std::string body) {
        const std::lock_guard lock(mReplacementLock);
        mReplacement = std::move(body);
    }

    std::string Replacement() {
        const std::lock_guard lock(mReplacementLock);
        return mReplacement;
    }

    static std::string Answer(int (*request)()) {
        sCalls.clear();
        request();
        EXPECT_TRUE(TickUntil([] { return !sCalls.empty(); }));
        return sCalls.empty() ? "" : sCalls.back();
    }

    static void Sync() {
        vexlab_startForceSync(0);
        EXPECT_TRUE(TickUntil([] { return !vexlab_isSyncing(); }));
    }

    void LogInAndSync() {
        ASSERT_EQ(Answer(vexlablogin_quickLogin), "success");
        Sync();
    }

    static void Play(const char* record) {
        vexlab_httpAb("addCoin", record);
        vexlablogin_saveStringRecord(record);
    }

    void SendWithTheReplyLost() {
        losesReplies = true;
        const int before = relayed;
        vexlab_startForceSync(0);
        ASSERT_TRUE(TickUntil([&] { return relayed > before; }));
        losesReplies = false;
    }

    static std::string Record() {
        char text[64] = "";
        vexlablogin_loadByteRecord(text, sizeof text);
        return text;
    }

    /// Another device moves the server's record on while this one has progress unsent, which the re-pull that
    /// follows the refusal sets aside.
    void LoseToAnotherDevice(const std::string& unsent) {
        server.Sql("UPDATE users SET record = '" + ServerForm("theirs") +
                   "', revision = revision + 1, last_batch = 'theirs'");
        Play(unsent.c_str());
        Sync();
        EXPECT_EQ(sCalls.back(), "out of sync 1");
        vexlab_clearWaitingRestartGame();
        EXPECT_EQ(Answer(vexlablogin_rePull), "success");
    }

    /// The records set aside in the storage file, oldest first.
    std::string SetAside() const {
        SQLite::Database book(profile.Path() / "book.db");
        return book.execAndGet("SELECT group_concat(record, ' ') FROM (SELECT record FROM set_aside ORDER BY number)")
            .getString();
    }

    std::string ServerHas() const {
        return server.Sql(
            "SELECT json_extract(record, '$.record') || ' r' || revision || ' ' || (SELECT count(*) FROM actions) "
            "FROM users");
    }

    TempFolder profile;
    LocalServer server;
    std::atomic<bool> losesReplies = false;
    std::atomic<int> relayed = 0;
    std::mutex mReplacementLock;
    std::string mReplacement;
    httplib::Server relay;
    Serving relaying{Relay()};
};

TEST_F(VexlAb, GathersManyChangesIntoOneBatch) {
    LogInAndSync();
    EXPECT_EQ(ServerHas(), "@fresh r1 0");

    for (int brick = 1; brick <= 300; ++brick) Play(std::to_string(brick).c_str());
    ASSERT_TRUE(TickUntil([] { return !vexlab_isSyncing(); }));
    EXPECT_EQ(ServerHas(), "@300 r2 300");
}

TEST_F(VexlAb, SplitsABacklogThatOneBodyCannotHold) {
    LogInAndSync();
    const std::string large(100'000, 'x');
    for (int i = 0; i < 50; ++i) vexlab_httpAb(std::to_string(i).c_str(), large.c_str());
    Sync();
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions WHERE key = CAST(number - 1 AS TEXT)"), "50");
}

TEST_F(VexlAb, ABatchWhoseConfirmationWasLostCountsOnce) {
    LogInAndSync();
    Play("one");
    SendWithTheReplyLost();
    Play("two");
    Sync();
    EXPECT_EQ(ServerHas(), "@two r3 2");

    Play("three");
    SendWithTheReplyLost();
    Play("four");
    StopLibrary();
    StartLibrary();
    LogInAndSync();
    EXPECT_EQ(ServerHas(), "@four r5 4");
    EXPECT_THAT(sCalls, ElementsAre("success"));
}

TEST_F(VexlAb, ARePullKeepsUnsentProgressUnlessAnotherDeviceHasMovedOn) {
    LogInAndSync();
    Play("mine");
    EXPECT_EQ(Answer(vexlablogin_rePull), "success");
    EXPECT_EQ(Record(), "mine");
    Sync();

    server.Sql("UPDATE users SET record = '" + ServerForm("theirs") +
               "', revision = revision + 1, last_batch = 'theirs'");
    Play("late");
    Sync();
    EXPECT_EQ(sCalls.back(), "out of sync 1");
    EXPECT_TRUE(vexlab_needFix(server.Sql("SELECT id FROM users").c_str()));

    vexlab_clearWaitingRestartGame();
    EXPECT_EQ(Answer(vexlablogin_rePull), "success");
    EXPECT_EQ(Record(), "theirs");
    Play("onward");
    Sync();
    EXPECT_EQ(ServerHas(), "@onward r4 2");
}

TEST_F(VexlAb, EachRecordSetAsideIsKeptUpToTheLatestTwenty) {
    LogInAndSync();
    StopLibrary();
    // As a store from before kept its one record set aside.
    SQLite::Database(profile.Path() / "book.db", SQLite::OPEN_READWRITE)
        .exec("INSERT INTO records VALUES ('" + server.Sql("SELECT id FROM users") + "', 'set aside', '900')");
    StartLibrary();
    LogInAndSync();
    LoseToAnotherDevice("1050");
    LoseToAnotherDevice("827");
    EXPECT_EQ(SetAside(), "900 1050 827");
    EXPECT_EQ(Record(), "theirs");

    std::string latest;
    for (int conflict = 4; conflict <= 21; ++conflict) {  // 21 set aside, the oldest of them dropped
        LoseToAnotherDevice(std::to_string(conflict));
        latest += " " + std::to_string(conflict);
    }
    EXPECT_EQ(SetAside(), "1050 827" + latest);
}

TEST_F(VexlAb, RestoresTheRecordToAServerThatHasLostIt) {
    LogInAndSync();
    Play("precious");
    Sync();
    server.Sql("DELETE FROM users");

    LogInAndSync();
    EXPECT_EQ(Record(), "precious");
    EXPECT_EQ(server.Sql("SELECT record FROM users"), ServerForm("precious"));
}

TEST_F(VexlAb, AReplyNestedTooDeeplyOrWithANumberOutOfRangeFailsThePullAndKeepsTheRecord) {
    LogInAndSync();
    Play("kept");
    Sync();
    std::vector<std::pair<std::string, std::string>> replies;
    for (const std::string& text : DeeplyNestedObjects()) {
        replies.emplace_back(text, "code -1003");
        replies.emplace_back(nlohmann::json{{"code", 0}, {"data", text}}.dump(), "code -1003");
    }
    // Taken as the library converts numbers, 2^32 would be code 0, success, and 9.5 revision 9.
    const auto account = [](const nlohmann::json& revision) {
        return nlohmann::json{{"userId", "u"}, {"revision", revision}, {"record", "@lost"}, {"lastBatchId", ""}}.dump();
    };
    replies.emplace_back(nlohmann::json{{"code", 4294967296}, {"data", account(9)}}.dump(), "code -1003");
    replies.emplace_back(nlohmann::json{{"code", 0.5}, {"data", account(9)}}.dump(), "code -1003");
    replies.emplace_back(nlohmann::json{{"code", 0}, {"data", account(9.5)}}.dump(), "not a whole number");
    for (const auto& [reply, reported] : replies) {
        ReplaceReplies(reply);
        sReports.clear();
        EXPECT_EQ(Answer(vexlablogin_rePull), "failure") << reply.substr(0, 40);
        vexlcore_tick(0);
        EXPECT_THAT(sReports, Contains(HasSubstr(reported))) << reply.substr(0, 40);
    }
    ReplaceReplies("");
    EXPECT_EQ(Answer(vexlablogin_rePull), "success");
    EXPECT_EQ(Record(), "kept");
}

/// A storage file damaged as a disk or a careless hand would.
struct StoreDamage {
    const char* how;
    void (*damage)(std::string& bytes);
};

TEST_F(VexlAb, AStoreThatCannotBeReadIsKeptAsideAndTheLoginTakesTheServersRecord) {
    LogInAndSync();
    Play("on the server");
    Sync();
    const StoreDamage damages[] = {
        {"no database", [](std::string& bytes) { bytes.assign(4096, '?'); }},
        {"cut to 1,000 bytes", [](std::string& bytes) { bytes.resize(1000); }},
        {"its header zeroed", [](std::string& bytes) { std::fill_n(bytes.begin(), 100, '\0'); }},
        {"cut short by 100 bytes", [](std::string& bytes) { bytes.resize(bytes.size() - 100); }},
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
    };
    for (int number = 1; const auto& [how, damage] : damages) {
        SCOPED_TRACE(how);
        StopLibrary();
        std::string bytes = profile.Read("book.db");
        damage(bytes);
        profile.Write("book.db", bytes);
        // A log beside it goes with it; one that is not empty would also hold the pages that a cut took.
        const bool withLog = number == 1;
        if (withLog) profile.Write("book.db-wal", how);
        StartLibrary();
        sReports.clear();

        EXPECT_EQ(Answer(vexlablogin_quickLogin), "success");
        const std::string aside = "book.db.damaged-" + std::to_string(number++);
        // Heard before the login's answer.
        EXPECT_THAT(sReports, Contains(AllOf(HasSubstr("event=store&result=renewed"), HasSubstr(aside))));
        EXPECT_EQ(Record(), "on the server");
        EXPECT_TRUE(profile.Read(aside) == bytes) << "kept as it was";
        if (withLog) {
            EXPECT_EQ(profile.Read(aside + "-wal"), how);
        }
        Sync();
    }
    EXPECT_THAT(sCalls, ElementsAre("success"));
}

TEST_F(VexlAb, AFolderOrAPipeInTheStoresPlaceIsKeptAsideUnopenedAndTheLoginGoesOn) {
    const auto folder = profile.Path() / "book.db";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(Answer(vexlablogin_quickLogin), "success");
    EXPECT_TRUE(std::filesystem::is_directory(profile.Path() / "book.db.damaged-1"));

    StopLibrary();
    std::filesystem::remove(profile.Path() / "book.db-wal");
    ASSERT_EQ(mkfifo((folder.string() + "-wal").c_str(), 0600), 0);
    StartLibrary();
    EXPECT_EQ(Answer(vexlablogin_quickLogin), "success");
    EXPECT_THAT(sReports, Contains(AllOf(HasSubstr("result=renewed"), HasSubstr("no regular file"))));
    EXPECT_TRUE(std::filesystem::is_fifo(profile.Path() / "book.db.damaged-2-wal"));
}

TEST_F(VexlAb, AStoreThatCannotBeWrittenFailsTheLoginForThatReasonAndIsLeftAlone) {
    {
        const FullDisk full;
        EXPECT_EQ(Answer(vexlablogin_quickLogin), "failure");
    }
    EXPECT_THAT(sReports, Contains(AllOf(HasSubstr("book.db"), HasSubstr("cause=store"))));
    EXPECT_FALSE(std::filesystem::exists(profile.Path() / "book.db.damaged-1"));
}

TEST_F(VexlAb, AThirdPartyLoginAsksTheGameAndEndsWithTheServersVerdict) {
    vexlablogin_login(2001);
    ASSERT_TRUE(TickUntil([] { return sCalls.size() >= 4; }));
    EXPECT_THAT(sCalls, ElementsAre("pause", "resume", "logout 2001", "failure"));
}

}  // namespace
}  // namespace vorn
