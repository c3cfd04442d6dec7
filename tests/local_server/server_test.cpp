/*
 * Runs the built server as a process of its own and talks to it over HTTP, over bare sockets and
 * through its database. The fixture starts it at a fixed clock with a small catalog and logs one
 * player in; tests then post requests, restart the server at other times and look at replies,
 * tables and files. A reply is an envelope with a code and the time, and its data is JSON written
 * as a text. The later tests start servers with faulty catalogs or options and check how they end.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/local_server.h"
#include "support/program.h"

namespace vorn {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Times are in milliseconds since 1970, as the server takes and returns them.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kNewYear2030 = 1'893'456'000'000;
// 22:00 UTC on 1 January 2030. Two hours more is midnight, so kStart + 2 * kHour is already the
// next day for signing in, while kStart + kHour is still the same one.
constexpr int64_t kStart = kNewYear2030 + 22 * kHour;
constexpr const char* kFirst = R"({"coin": 5})";

// The dates are chosen around kStart. OLD ended as 1 January began, and SOON opens at the next
// midnight. The bank's rounds of three days begin every seventh day from 3 December, so the fifth,
// from 31 December to 3 January, is the one running.
constexpr const char* kCatalog = R"({
    "giftCodes": {
        "Hello": {"reward": [{"itemid": "1001", "value": 50}]},
        "OLD": {"until": "2030-01-01", "reward": []},
        "SOON": {"from": "2030-01-02", "reward": []},
        "ONCE": {"maxUses": 1, "reward": []}},
    "activities": [
        {"activityId": "bank", "from": "2029-12-03", "until": "2029-12-06", "repeatDays": 7, "steps": [{"ID": "1"}]},
        {"activityId": "giftpack", "from": "2029-01-01", "until": "2029-02-01", "steps": []}]})";

constexpr size_t kDeep = 100'000;

/// Nested far beyond what any reader takes.
std::string Deep() {
    // The brackets balance, so the text is proper JSON and only its depth can be the reason for a
    // refusal.
    return std::string(kDeep, '[') + std::string(kDeep, ']');
}

/// A connection to the server, or -1.
int Connect(const LocalServer& server) {
    // The port is whatever follows the last colon of the URL.
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    // Close-on-exec keeps a server started later from inheriting the socket, which would hold the
    // connection open after the test has closed it.
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // From here the caller owns the descriptor and has to close it.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

/// Sends `request` as it stands, and reads the reply until the server ends the connection.
std::string RawExchange(const LocalServer& server, const std::string& request) {
    const int connection = Connect(server);
    // A server that neither answers nor hangs up ends the read after 30 s without data, instead of
    // stopping the whole test run.
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string reply;
    // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal would otherwise
    // end the test program. If the request does not go out whole, the reply stays empty.
    if (connection >= 0 && send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        std::array<char, 4096> buffer{};
        // recv gives 0 when the server ends the connection and -1 on an error or timeout; both end
        // the loop and keep what has come so far.
        for (ssize_t got = 0; (got = recv(connection, buffer.data(), buffer.size(), 0)) > 0;) {
            reply.append(buffer.data(), got);
        }
    }
    close(connection);
    return reply;
}

/// The server's resident memory in kB, from /proc.
long ResidentKilobytes(const LocalServer& server) {
    std::ifstream status(fmt::format("/proc/{}/status", server.Process()));
    for (std::string line; std::getline(status, line);) {
        // The line has blanks between name and number, so reading starts at the first digit and
        // stops at the unit. Without such a line the result is -1, which the caller has to rule
        // out before comparing.
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return -1;
}

/// Sends `lines` over and over on `connection` until the server answers or ends the connection, or 4 MB have gone.
/// Returns the answer, and adds what went to `sent`.
std::string SendUntilAnswered(int connection, const std::string& lines, size_t& sent) {
    constexpr size_t kMost = 4 << 20;
    std::string reply(256, '\0');
    for (size_t here = 0; here < kMost; here += lines.size()) {
        pollfd answer{.fd = connection, .events = POLLIN, .revents = 0};
        // A timeout of 0 only looks and never waits. The answer may come in the middle of the
        // flood, and sending on after it could lose it to a reset connection.
        if (poll(&answer, 1, 0) > 0) break;
        // A failed or partial send ends the loop as well, and that last piece is not counted in
        // `sent`.
        if (send(connection, lines.data(), lines.size(), MSG_NOSIGNAL) != std::ssize(lines)) break;
        sent += lines.size();
    }
    // Waits for the answer if none has come yet. A closed connection gives 0 and a reset gives -1;
    // both become an empty reply.
    const ssize_t got = recv(connection, reply.data(), reply.size(), 0);
    reply.resize(std::max<ssize_t>(got, 0));
    return reply;
}

class GameServer : public testing::Test {
protected:
    // What a request needs to speak for an account. Tests pair one player's id with another's
    // token to see it refused.
    struct Player {
        std::string userId;
        std::string token;
    };

    json Envelope(const Player& player, const std::string& path, const std::string& body = "") {
        // The account travels in the headers and not in the body. A null json comes back if there
        // was no HTTP reply at all.
        const auto reply = http.Post("/qztvorn/" + path, {{"userId", player.userId}, {"token", player.token}}, body,
                                     "application/json");
        return reply ? json::parse(reply->body) : json();
    }

    // For requests that must succeed: it expects code 0 and then parses a second time, because
    // data is a text that itself holds JSON. Use Envelope where a refusal is expected. A null body
    // is sent as an empty one, not as the word null.
    json Data(const Player& player, const std::string& path, const json& body = nullptr) {
        const json envelope = Envelope(player, path, body.is_null() ? "" : body.dump());
        EXPECT_EQ(envelope["code"], 0) << envelope;
        return json::parse(envelope["data"].get<std::string>());
    }

    Player Login(const std::string& device) {
        // Sent with an empty id and token, as a login needs neither. The same device gets the same
        // account again but a new token.
        const json account = Data({}, "login", {{"deviceId", device}, {"udidType", 1}});
        return {account["userId"], account["token"]};
    }

    // Finds a value in one of the lists of key and value pairs that doLogin returns. It always
    // asks for ann, and gives "absent" if the key is not there, so that a missing value differs
    // from an empty one.
    std::string UserData(const std::string& mainKey, const std::string& key) {
        const json data = Data(ann, "api/doLogin");
        for (const json& pair : data[mainKey]) {
            if (pair["key"] == key) return pair["value"];
        }
        return "absent";
    }

    // Gives only the code, so that a refused day can be checked without failing in Data.
    int SignCode(const Player& player, int day) {
        return Envelope(player, "api/doSign", json({{"signIndex", day}}).dump())["code"];
    }

    // Each batch carries exactly one action, so the number of rows in the actions table tells how
    // many batches were counted.
    static json Batch(const std::string& id, int base, const std::string& record) {
        return {{"batchId", id},
                {"baseRevision", base},
                {"record", record},
                {"actions", {{{"key", "addCoin"}, {"content", "{}"}}}}};
    }

    // The order of these three members matters, as they are built from top to bottom: the client
    // needs the server's URL, and the login needs the client. The same client is used after a
    // Restart, so the server has to come back at the same URL.
    LocalServer server{kStart, kCatalog};
    httplib::Client http = [this] {
        httplib::Client client(server.Url());
        client.set_read_timeout(90);
        return client;
    }();
    // Every test thus begins with one account, which is why the counts of users below start from
    // 1.
    Player ann = Login("ann's phone");
};

TEST_F(GameServer, RefusesEveryRequestWithoutTheUsersOwnToken) {
    const Player bob = Login("bob's phone");
    for (const char* path : {"ab/pull", "ab/sync", "api/signInfo", "api/doLogin", "api/doSign", "api/doVideo",
                             "api/saveEvaluation", "api/hadSaveEvluation", "api/activityCode", "api/savePigRankData",
                             "api/giftStateParameter", "api/saveGiftTimePram", "api/activityList"}) {
        // No token, a valid token of somebody else, and a text that would change the meaning of a
        // query put together from strings.
        for (const std::string& token : {std::string(), bob.token, std::string("' OR '1'='1")}) {
            const json envelope = Envelope({ann.userId, token}, path);
            EXPECT_EQ(envelope["code"], -999) << path;
            // Even a refusal carries the server's time.
            EXPECT_GE(envelope["time"], kStart) << path;
        }
    }
}

TEST_F(GameServer, KeepsSessionsThroughARestartButNoTokenOrDeviceIdInItsFiles) {
    const Player again = Login("ann's phone");
    EXPECT_EQ(again.userId, ann.userId);
    EXPECT_NE(again.token, ann.token);
    // A refused request with a real token, made before the files are searched: a refusal must
    // leave no trace of the token either.
    Envelope({"nobody", ann.token}, "api/signInfo");
    server.Restart();

    // Uses the first token, so neither the second login nor the restart may have ended that
    // session.
    EXPECT_EQ(Envelope(ann, "api/signInfo")["code"], 0);
    // Looks through everything in the server's folder, not the database alone.
    for (const auto& file : std::filesystem::directory_iterator(server.Folder().Path())) {
        const std::string content = server.Folder().Read(file.path());
        EXPECT_EQ(content.find(ann.token), content.npos) << file;
        EXPECT_EQ(content.find("ann's phone"), content.npos) << file;
    }
}

TEST_F(GameServer, CountsABatchSentTwiceOnceAndRefusesOneOnAnOldRevision) {
    EXPECT_EQ(Data(ann, "ab/sync", Batch("a", 0, kFirst))["revision"], 1);
    // The repeat still names base 0 although the account is at 1 by now. It is known by its batch
    // id and gets the first answer, where a new batch with that base, as in the next line, gets
    // code 1.
    EXPECT_EQ(Data(ann, "ab/sync", Batch("a", 0, kFirst))["revision"], 1);
    EXPECT_EQ(Envelope(ann, "ab/sync", Batch("b", 0, R"({"coin": 0})").dump())["code"], 1);

    EXPECT_EQ(Data(ann, "ab/pull")["record"], kFirst);
    // One row: neither the repeat nor the refused batch left an action behind.
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions"), "1");
}

TEST_F(GameServer, RefusesARecordThatIsNoReadableJsonObjectAndKeepsTheOneBefore) {
    Data(ann, "ab/sync", Batch("a", 0, kFirst));
    // A deep text made of objects only. It begins like a good record, so looking at its first
    // characters is not enough.
    std::string deepObject;
    for (size_t depth = 0; depth < kDeep; ++depth) deepObject += R"({"coin": )";
    deepObject += "1" + std::string(kDeep, '}');
    // Some of these are valid JSON but no object, such as [1] and 5, and the number 1e999 is
    // beyond the range of a double.
    for (const std::string& record :
         {Deep(), deepObject, R"({"coin": )" + Deep() + "}", std::string("coin 5"), std::string("[1]"),
          std::string("5"), std::string(R"("coin")"), std::string(R"({"coin": 1e999})")}) {
        // The base is the present revision and the id is new, so only the record can be at fault.
        // The request around it stays shallow, because the record is a string in it.
        EXPECT_EQ(Envelope(ann, "ab/sync", Batch("b", 1, record).dump())["code"], -2) << record.substr(0, 80);
    }
    const json account = Data(ann, "ab/pull");
    EXPECT_EQ(account["record"], kFirst);
    EXPECT_EQ(account["revision"], 1);
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions"), "1");

    // The same batch id succeeds with a good record: a refusal does not use the id up.
    EXPECT_EQ(Data(ann, "ab/sync", Batch("b", 1, R"({"hello": 1})"))["revision"], 2);

    // One stored before records were read is sent with U+FFFD for what is no UTF-8, rather than refused for ever.
    server.Sql("UPDATE users SET record = CAST(x'7B22636F696E223A22FF227D' AS TEXT)");
    EXPECT_EQ(Data(ann, "ab/pull")["record"], "{\"coin\":\"\xEF\xBF\xBD\"}");
}

TEST_F(GameServer, ABadBodyIsAClientErrorAndChangesNothing) {
    json halfGood = Batch("a", 0, kFirst);
    // The first action is good and the second is a bare number. If actions were stored as they are
    // read, one row would remain, and the counts at the end would show it.
    halfGood["actions"].push_back(7);
    const std::string deepAction =
        R"({"batchId": "a", "record": "{}", "baseRevision": 0, "actions": [{"key": "k", "content": "c", "more": )" +
        Deep() + "}]}";
    // Ends just before the colon of its last key, so that each case can add a value of its own.
    const std::string rating = R"("text": "ok", "currentLan": 1, "starCount": 3, "MAXLevelIndex")";
    // The large numbers lie outside what a 32-bit or 64-bit integer holds. 4294967297 is 2^32 + 1
    // and would turn into a valid 1 if it were cut to 32 bits; -2147483649 is one below the lowest
    // 32-bit value. The body with a zero byte is built as a std::string, because a plain literal
    // would end there.
    for (const auto& [path, body] : std::vector<std::pair<std::string, std::string>>{
             {"ab/sync", halfGood.dump()},
             {"ab/sync", "{"},
             {"ab/sync", deepAction},
             {"ab/sync", R"({"batchId": "a", "record": "{}", "actions": [], "baseRevision": 0.5})"},
             {"api/doSign", ""},
             {"api/doSign", R"({"signIndex": 0})"},
             {"api/doSign", R"({"signIndex": 4294967297})"},
             {"api/doSign", R"({"signIndex": 2.5})"},
             {"api/doSign", std::string(R"({"signIndex": 1, "more": )") + Deep() + "}"},
             {"api/doSign", std::string(R"({"signIndex": //)") + '\0' + Deep() + "}"},
             {"api/doSign", R"({"signIndex": /* a comment */ 1})"},
             {"api/saveEvaluation", "{" + rating + ": 1e20}"},
             {"api/saveEvaluation", "{" + rating + ": -2147483649}"},
             {"api/savePigRankData", R"({"pigRankStep": "2", "pigCollectCoin": 18446744073709551615})"},
             {"api/activityCode", R"({"GiftKey": 5})"},
             {"login", R"({"deviceId": "", "udidType": 1})"},
             {"login", R"({"deviceId": "x", "udidType": 2001})"},
             {"login", R"({"deviceId": "x", "udidType": 4294967297})"}}) {
        // Sent with ann's valid token, so the refusal is about the body and not the account.
        const json envelope = Envelope(ann, path, body);
        EXPECT_EQ(envelope["code"], -2) << path << " " << body.substr(0, 80);
    }
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions"), "0");
    // The one user is ann from the fixture: none of the bad logins made an account.
    EXPECT_EQ(server.Sql("SELECT count(*) FROM users"), "1");
    EXPECT_EQ(server.Sql("SELECT count(*) FROM user_values"), "0");
    EXPECT_EQ(server.Sql("SELECT count(*) FROM ratings"), "0");
    EXPECT_EQ(server.Sql("SELECT count(*) FROM coin_banks"), "0");
}

TEST_F(GameServer, BracketsInATextAreNoNesting) {
    const std::string key(1000, '[');
    // State 1 is the answer for an unknown code, so the key was read as a text and looked up.
    EXPECT_EQ(Data(ann, "api/activityCode", {{"GiftKey", key}})["state"], 1);
}

TEST_F(GameServer, ARequestThatGivesNoLengthHasNoBodyAndIsAnsweredAtOnce) {
    // Read on until the connection timed out, such a body used to be answered as too large.
    const struct {
        // The extra header line, how the reply must begin, and what it must contain. An empty
        // `answer` is found in any reply.
        const char* header;
        const char* status;
        const char* answer;
    } cases[] = {
        {"", "HTTP/1.1 200", R"("code":-2)"},
        {"Transfer-Encoding: gzip\r\n", "HTTP/1.1 400", ""},
    };
    for (const auto& [header, status, answer] : cases) {
        // The request has no Content-Length. An extra header brings its own line end, and the last
        // one in the format makes the empty line that closes the head. With no body there is no
        // day to sign, hence code -2 in the first case.
        const std::string reply =
            RawExchange(server, fmt::format("POST /qztvorn/api/doSign HTTP/1.1\r\nuserId: {}\r\ntoken: {}\r\n{}\r\n",
                                            ann.userId, ann.token, header));
        EXPECT_THAT(reply, testing::StartsWith(status)) << header;
        EXPECT_THAT(reply, HasSubstr(answer)) << header;
    }
}

TEST_F(GameServer, RefusesAnOversizedBodyHoweverItIsPacked) {
    // Five MiB of one letter pack into very little, so with compression the limit has to hold for
    // the unpacked size.
    const std::string huge = Batch("a", 0, std::string(5 << 20, 'x')).dump();
    for (const bool compressed : {false, true}) {
        http.set_compress(compressed);
        const auto reply =
            http.Post("/qztvorn/ab/sync", {{"userId", ann.userId}, {"token", ann.token}}, huge, "application/json");
        // The server may hang up before the whole body is sent, and the client then has no reply;
        // that counts as a refusal too.
        EXPECT_TRUE(!reply || reply->status == 413);
    }
    // Still at the revision of a new account, so nothing of the batch was stored.
    EXPECT_EQ(server.Sql("SELECT revision FROM users"), "0");
}

TEST_F(GameServer, SignsAndShowsTheVideoOncePerUtcDay) {
    EXPECT_EQ(Data(ann, "api/signInfo"), json({{"signTimes", 0}, {"lastSignTime", 0}}));
    const json first = Data(ann, "api/doSign", {{"signIndex", 1}});
    EXPECT_EQ(first["signTimes"], 1);
    EXPECT_GE(first["lastSignTime"], kStart);
    // Signing gives the day's video, and doVideo uses it up: the value goes from 1 to 0 and comes
    // back with the next day's sign.
    EXPECT_EQ(UserData("videos", "signVideo"), "1");
    EXPECT_EQ(Data(ann, "api/doVideo", {{"key", "signVideo"}}), json({{"key", "signVideo"}, {"value", "0"}}));
    EXPECT_EQ(UserData("videos", "signVideo"), "0");

    // Only two hours later, but past midnight UTC. The day of the calendar counts, not 24 hours
    // since the last sign.
    server.Restart(kStart + 2 * kHour);
    EXPECT_EQ(Data(ann, "api/doSign", {{"signIndex", 2}})["signTimes"], 2);
    EXPECT_EQ(UserData("videos", "signVideo"), "1");
}

TEST_F(GameServer, RefusesASignOutOfTurnOrBeforeTheLastOneAndChangesNothing) {
    Data(ann, "api/doSign", {{"signIndex", 1}});
    // Kept whole, so that the time of the last sign is compared after each refusal as well as the
    // count.
    const json signInfo = Data(ann, "api/signInfo");
    // The clock to restart the server with, and the day then asked for. After day 1 only day 2 is
    // in turn, and only on a later date.
    const struct {
        int64_t clock;
        int day;
    } cases[] = {
        {kStart, 2},               // a second day on one day
        {kStart, 1},               // the day signed, again, as another device of the account would ask
        {kStart + 2 * kHour, 1},   // the day signed already
        {kStart + 2 * kHour, 3},   // a day skipped
        {kStart - 23 * kHour, 1},  // the clock set back a day, even for the day signed last
        {kStart - 23 * kHour, 2},
    };
    for (const auto& [clock, day] : cases) {
        server.Restart(clock);
        // 23 hours before kStart is 23:00 on 31 December, a date before the last sign, where no
        // day is accepted.
        EXPECT_EQ(SignCode(ann, day), -2) << "day " << day << " at " << clock;
        EXPECT_EQ(Data(ann, "api/signInfo"), signInfo);
    }
}

TEST_F(GameServer, AnAccountMadeWhileTheClockWasBehindSignsTheNextDayOnceItIsRight) {
    // The account is made and signed three days early, so its last sign lies in the past when the
    // clock is right again.
    server.Restart(kStart - 3 * kDay);
    const Player bob = Login("bob's phone");
    EXPECT_EQ(Data(bob, "api/doSign", {{"signIndex", 1}})["signTimes"], 1);

    server.Restart(kStart);
    // Day 1 is used up even though the date is a new one; the account goes on with day 2.
    EXPECT_EQ(SignCode(bob, 1), -2);
    EXPECT_EQ(Data(bob, "api/doSign", {{"signIndex", 2}})["signTimes"], 2);

    // Never signed is not signed on the first day of 1970.
    server.Restart(1000);
    // The clock stands one second into 1970, the very date that a lastSignTime of 0 names. The
    // first sign must be taken all the same.
    const Player carl = Login("carl's phone");
    EXPECT_EQ(Data(carl, "api/doSign", {{"signIndex", 1}})["signTimes"], 1);
}

TEST_F(GameServer, AfterTheLastDayOfTheTableItsLastWeekRepeats) {
    // Writes the state of 90 signed days straight into the database, with the last of them a day
    // ago, to save 90 restarts.
    server.Sql(fmt::format("REPLACE INTO user_values VALUES ('{0}', 'signTimes', 90), ('{0}', 'lastSignTime', {1})",
                           ann.userId, kStart - kDay));
    EXPECT_EQ(Data(ann, "api/doSign", {{"signIndex", 91}})["signTimes"], 91);

    server.Restart(kStart + 2 * kHour);
    EXPECT_EQ(SignCode(ann, 92), -2);
    // The last seven of the 91 days are 85 to 91, so after 91 comes 85 and not 92. The count goes
    // back to 85 with it.
    EXPECT_EQ(Data(ann, "api/doSign", {{"signIndex", 85}})["signTimes"], 85);
}

TEST_F(GameServer, AnswersALoginBesideHundredsOfConnectionsThatSendNothing) {
    // Each of them used to hold one of a few threads for 5 s, which kept this login waiting for minutes. And while
    // they were being taken, a shallow backlog sent clients to try again a second or more later.
    using std::chrono::steady_clock;
    constexpr int kSilent = 300;
    constexpr auto kPatience = std::chrono::seconds(10);
    Data(ann, "ab/sync", Batch("a", 0, kFirst));
    const auto opening = steady_clock::now();
    std::vector<int> silent;
    for (int i = 0; i < kSilent; ++i) silent.push_back(Connect(server));
    // Connect gives -1 on failure, so this says that all the connections were taken.
    EXPECT_THAT(silent, testing::Each(testing::Ge(0)));
    // Opening is timed apart from the login, since each of them can be slow for a reason of its
    // own.
    EXPECT_LT(steady_clock::now() - opening, kPatience);

    const auto login = steady_clock::now();
    EXPECT_FALSE(Login("bob's phone").token.empty());
    EXPECT_LT(steady_clock::now() - login, kPatience);

    // The silent connections are held until the login has been timed; closed earlier, they would
    // prove nothing.
    for (const int connection : silent) close(connection);
    // Goes through Data and not Login, because Login drops the record and the revision that the
    // reply also carries.
    const json account = Data({}, "login", {{"deviceId", "ann's phone"}, {"udidType", 1}});
    EXPECT_EQ(account["userId"], ann.userId);
    EXPECT_EQ(account["record"], kFirst);
    EXPECT_EQ(account["revision"], 1);
}

TEST_F(GameServer, RefusesAHeadWhoseLinesNeverEndAndKeepsItsMemory) {
    // Each header line used to cost the server several times its length, and it kept them all: one such request took
    // all of its memory, and then every login with it.
    constexpr size_t kFlood = 50 << 20;
    // 8192 kB, far less than the 50 MiB sent, so a server that keeps the lines it has read goes
    // over it.
    constexpr long kLeewayKilobytes = 8 << 10;
    // Whole lines of 22 bytes, a little over 16 KiB together, so that the piece can be sent again
    // and again without breaking a line.
    std::string lines;
    while (lines.size() < 16 << 10) lines += "X-Filler: 0123456789\r\n";
    const std::string start = "POST /qztvorn/login HTTP/1.1\r\nHost: localhost\r\n";
    const long before = ResidentKilobytes(server);
    // Rules out the -1 of a failed reading, which would make the comparison at the end
    // meaningless.
    ASSERT_GT(before, 0);

    // A head still coming keeps no other player waiting.
    int connection = Connect(server);
    // 50 * 22 bytes are exactly fifty lines. The head has no empty line at its end, so the server
    // is still waiting for the rest during the login below.
    const std::string someLines = start + lines.substr(0, 50 * 22);
    ASSERT_EQ(send(connection, someLines.data(), someLines.size(), MSG_NOSIGNAL), std::ssize(someLines));
    EXPECT_FALSE(Login("bob's phone").token.empty());

    // The first round goes on with the head already begun above; each later one has a new
    // connection and must send the start itself. Rounds go on until 50 MiB have gone in all, and
    // the first failure ends them.
    for (size_t sent = 0; sent < kFlood && !HasFailure(); connection = Connect(server)) {
        if (sent > 0) send(connection, start.data(), start.size(), MSG_NOSIGNAL);
        EXPECT_THAT(SendUntilAnswered(connection, lines, sent), testing::StartsWith("HTTP/1.1 431 ")) << sent;
        close(connection);
    }
    // The loop's last step opened one more connection, which is closed here.
    close(connection);
    // Compared with the size before the flood, so the server's ordinary size does not matter.
    EXPECT_LT(ResidentKilobytes(server) - before, kLeewayKilobytes);
    EXPECT_EQ(Login("ann's phone").userId, ann.userId);
}

TEST_F(GameServer, RemembersTheStateOfTheActivities) {
    // What a new account has before anything is saved. Numbers come back as texts too.
    EXPECT_EQ(UserData("activityData", "pigRankStep"), "-1");
    EXPECT_EQ(UserData("activityData", "pigCollectCoin"), "0");
    EXPECT_EQ(UserData("activityData", "giftPackState"), "-1");
    EXPECT_EQ(UserData("activityData", "openGiftTime"), "0");

    Data(ann, "api/savePigRankData", {{"pigRankStep", "2"}, {"pigCollectCoin", 120}});
    // The body holds only a fixed word; the time that is stored comes from the server's own clock,
    // as the check below shows.
    Data(ann, "api/saveGiftTimePram", {{"openGiftTime", "openGiftTime"}});
    Data(ann, "api/giftStateParameter", {{"curGiftState", "curGiftState"}});
    EXPECT_EQ(UserData("activityData", "pigRankStep"), "2");
    EXPECT_EQ(UserData("activityData", "pigCollectCoin"), "120");
    EXPECT_EQ(UserData("activityData", "giftPackState"), "1");
    EXPECT_GE(std::stoll(UserData("activityData", "openGiftTime")), kStart);

    Data(ann, "api/giftStateParameter", {{"curGiftState", "buyGiftState"}});
    EXPECT_EQ(UserData("activityData", "giftPackState"), "2");
}

TEST_F(GameServer, AnswersARequestSentAgainUnderItsIdAsAtFirstAndActsOnce) {
    // Takes the body by value, so the id goes into a copy and the table of kinds stays unchanged.
    const auto withId = [](json body, const std::string& id) {
        body["requestId"] = id;
        return body.dump();
    };
    // A kind of request, with the place of the stored value that a repeat must leave alone. A null
    // `key` means that there is no such value to compare.
    struct Kind {
        const char* path;
        json body;
        const char* mainKey;
        const char* key;
    };
    const Kind kKinds[] = {
        {"api/doSign", {{"signIndex", 1}}, "Sign", nullptr},
        {"api/activityCode", {{"GiftKey", "ONCE"}}, nullptr, nullptr},
        {"api/doVideo", {{"key", "signVideo"}}, "videos", "signVideo"},
        {"api/giftStateParameter", {{"curGiftState", "buyGiftState"}}, "activityData", "giftPackState"},
        {"api/saveGiftTimePram", {{"openGiftTime", "openGiftTime"}}, "activityData", "openGiftTime"},
        {"api/saveEvaluation",
         {{"starCount", 4}, {"text", ""}, {"MAXLevelIndex", 3}, {"currentLan", 1}},
         nullptr,
         nullptr},
    };
    for (const Kind& kind : kKinds) {
        // Skips the four characters of "api/", so the first id is first-doSign.
        const std::string id = std::string("first-") + (kind.path + 4);
        const json first = Envelope(ann, kind.path, withId(kind.body, id));
        ASSERT_EQ(first["code"], 0) << kind.path << first;
        // UserData is called only with a key, since a std::string must not be made from a null
        // pointer.
        const std::string before = kind.key ? UserData(kind.mainKey, kind.key) : "";
        // The restart shows that answers are kept on disk, and the hour more tells a stored reply
        // from a new one.
        server.Restart(kStart + kHour);
        const json again = Envelope(ann, kind.path, withId(kind.body, id));
        // Only the data is repeated from the first answer; the time outside it is made anew.
        EXPECT_EQ(again["data"], first["data"]) << kind.path;
        EXPECT_EQ(again["code"], 0) << kind.path;
        EXPECT_GE(again["time"], kStart + kHour) << kind.path << ": the time is the server's present one";
        if (kind.key) {
            EXPECT_EQ(UserData(kind.mainKey, kind.key), before) << kind.path;
        }
    }
    EXPECT_EQ(Data(ann, "api/signInfo")["signTimes"], 1);
    EXPECT_EQ(server.Sql("SELECT count(*) FROM redemptions WHERE code = 'ONCE'"), "1");
    // Without the id, the same requests are new ones.
    EXPECT_EQ(Data(ann, "api/activityCode", {{"GiftKey", "ONCE"}})["state"], 2);
    EXPECT_EQ(Envelope(ann, "api/doSign", json({{"signIndex", 2}}).dump())["code"], -2);
}

TEST_F(GameServer, ALateRepeatOfAnOlderChangeUndoesNoNewerOne) {
    const auto save = [&](const std::string& id, const char* step, int coins) {
        return Envelope(ann, "api/savePigRankData",
                        json({{"pigRankStep", step}, {"pigCollectCoin", coins}, {"requestId", id}}).dump());
    };
    // The first request is sent once more after a newer one has changed the same values. It gets
    // its old code 0, but -1 and 0, the later values, have to stay.
    EXPECT_EQ(save("full", "1", 300)["code"], 0);
    EXPECT_EQ(save("broken", "-1", 0)["code"], 0);
    EXPECT_EQ(save("full", "1", 300)["code"], 0);
    EXPECT_EQ(UserData("activityData", "pigRankStep"), "-1");
    EXPECT_EQ(UserData("activityData", "pigCollectCoin"), "0");
}

TEST_F(GameServer, KeepsARefusalAsTheAnswerAndRefusesAnIdThatIsNoPlainTextOrAnothersKind) {
    // The id is a json and not a string, so that a number or a null can be sent as well.
    const auto sign = [&](const json& id, int day) {
        return Envelope(ann, "api/doSign", json({{"signIndex", day}, {"requestId", id}}).dump())["code"];
    };
    // Refused because day 1 comes first. The refusal is stored under the id, which is why the next
    // request gets it although its day is right.
    EXPECT_EQ(sign("early", 2), -2);
    EXPECT_EQ(sign("early", 1), -2) << "the first answer, though this sign would now be taken";
    EXPECT_EQ(Data(ann, "api/signInfo")["signTimes"], 0);
    EXPECT_EQ(sign("one", 1), 0);
    const json kBadIds[] = {"", std::string(65, 'a'), "a b", "a'--", 7, nullptr};
    for (const json& id : kBadIds) EXPECT_EQ(sign(id, 1), -2) << id;
    // The id "one" belongs to a doSign. Under another path it is refused, and the video is not
    // used up.
    EXPECT_EQ(Envelope(ann, "api/doVideo", json({{"key", "signVideo"}, {"requestId", "one"}}).dump())["code"], -2);
    EXPECT_EQ(UserData("videos", "signVideo"), "1");

    // Ids are the account's own: another player's same id is a request of theirs.
    const Player bob = Login("bob's phone");
    EXPECT_EQ(Envelope(bob, "api/doSign", json({{"signIndex", 1}, {"requestId", "one"}}).dump())["code"], 0);
}

TEST_F(GameServer, KeepsTheAnswersOfAMonthAndTheLatestHundredOfAnAccount) {
    const auto openGift = [&](int number) {
        return Data(ann, "api/saveGiftTimePram",
                    {{"openGiftTime", "openGiftTime"}, {"requestId", "n" + std::to_string(number)}});
    };
    std::vector<json> first;
    // 0 to 100 are 101 requests, one more than the hundred that are kept whatever their age.
    for (int number = 0; number <= 100; ++number) first.push_back(openGift(number));
    server.Restart(kStart + 29 * kDay);
    EXPECT_EQ(openGift(0), first[0]) << "young, and kept beyond the hundred";

    server.Restart(kStart + 31 * kDay);
    // The 102nd answer, stored when the others are 31 days old. Old ones now go until a hundred
    // are left: 0 and 1 are dropped, and 2 to 101 stay.
    openGift(101);
    EXPECT_EQ(server.Sql("SELECT count(*) FROM answers"), "100");
    EXPECT_EQ(openGift(2), first[2]) << "among the latest hundred";
    // A forgotten id is carried out as new and so gets the present time. This comes after the
    // count, because it stores another answer.
    EXPECT_GE(std::stoll(openGift(1)["value"].get<std::string>()), kStart + 31 * kDay) << "forgotten: a new request";
}

TEST_F(GameServer, ListsThePresentRoundOfAnActivityAndNoneThatIsOver) {
    // The round that holds kStart: it opens a day before New Year and closes at the start of 3
    // January. Times are sent as texts, and the steps as a text of JSON.
    const json bank = {{"id", 1},
                       {"activityId", "bank"},
                       {"openTime", std::to_string(kNewYear2030 - kDay)},
                       {"closeTime", std::to_string(kNewYear2030 + 2 * kDay)},
                       {"confige", R"([{"ID":"1"}])"}};
    // The giftpack ended in February 2029 and has no repeat, so the bank stands alone in the list.
    EXPECT_EQ(Data(ann, "api/activityList"), json::array({bank}));
}

TEST_F(GameServer, GivesEachGiftCodeItsState) {
    const Player bob = Login("bob's phone");
    // The catalog spells it Hello, so case does not matter. A reward without a commond gets an
    // empty one.
    EXPECT_EQ(Data(bob, "api/activityCode", {{"GiftKey", "HELLO"}})["reward"],
              json::parse(R"([{"itemid": "1001", "value": 50, "commond": ""}])"));
    // Uses up the single use of ONCE, which gives ann state 5 below.
    EXPECT_EQ(Data(bob, "api/activityCode", {{"GiftKey", "ONCE"}})["state"], 0);

    // Run in this order for ann: 0 is granted, 1 unknown, 2 already taken by this account, 3 over,
    // 4 not open yet and 5 used up. The second try is refused only because the first one, with
    // blanks and small letters, counts as the same code.
    const std::pair<const char*, int> kTries[] = {
        {" hello ", 0}, {"HELLO", 2}, {"'; DROP TABLE users; --", 1}, {"", 1}, {"OLD", 3}, {"SOON", 4}, {"ONCE", 5}};
    for (const auto& [code, state] : kTries) {
        const json reply = Data(ann, "api/activityCode", {{"GiftKey", code}});
        EXPECT_EQ(reply["state"], state) << code;
        // A reward comes with state 0 and with no other.
        EXPECT_EQ(reply["reward"].empty(), state != 0) << code;
    }
}

TEST_F(GameServer, FilesARatingUnderTheTokensUserWhateverTheBodySays) {
    const Player bob = Login("bob's phone");
    // The body names bob while the headers name ann, so the two checks at the end tell which of
    // them the server believed.
    json rating = {
        {"userId", bob.userId}, {"starCount", 0}, {"text", "it's ok"}, {"MAXLevelIndex", 7}, {"currentLan", 1}};
    // Zero stars are answered with false rather than an error; the same rating with 3 stars is
    // filed.
    EXPECT_EQ(Data(ann, "api/saveEvaluation", rating), false);
    rating["starCount"] = 3;
    EXPECT_EQ(Data(ann, "api/saveEvaluation", rating), true);

    // Read through Envelope, so the data is compared as the text that was sent, before any
    // parsing.
    EXPECT_EQ(Envelope(ann, "api/hadSaveEvluation")["data"], "true");
    EXPECT_EQ(Envelope(bob, "api/hadSaveEvluation")["data"], "false");
}

TEST(ServerCatalog, AFaultInTheDataFileStopsTheServerWithItsName) {
    // An activity left open at its steps, for the cases to go on from.
    const std::string activity = R"({"giftCodes": {}, "activities": [{"activityId": "a", "steps": )";
    // In the four cases with "nested more than", the brackets count even after a comment that is
    // closed, or that has a zero byte or a carriage return in it. In the last one they stand in a
    // plain line comment and do not count, so the fault is the missing end of the text.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"giftCodes": {"A": {"reward": [], "until": "soon"}}})", "catalog.json: until \"soon\""},
        {R"({"giftCodes": {"A": {"reward": [{"itemid": "1001", "value": 4294967297}]}}})",
         "catalog.json: value 4294967297 is not a whole number"},
        {R"({"giftCodes": {"A": {"reward": [], "maxUses": 1e20}}})", "catalog.json: maxUses"},
        {activity + Deep() + "}]}", "catalog.json: nested more than"},
        {activity + "//" + '\0' + Deep() + "}]}", "catalog.json: nested more than"},
        {activity + "//\r" + Deep() + "}]}", "catalog.json: nested more than"},
        {activity + "/* */" + Deep() + "}]}", "catalog.json: nested more than"},
        {activity + "[] //" + Deep(), "unexpected end of input"},
    };
    for (const auto& [catalog, message] : cases) {
        // The constructor starts the server and throws the server's own error text if it does not
        // come up.
        const auto start = [&catalog] { LocalServer({}, catalog); };
        EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << catalog.substr(0, 80);
    }
}

TEST(ServerCatalog, AnErrorLineQuotesAShortPieceOfAHugeValue) {
    const std::string huge(1 << 20, 'x');
    // The huge value stands in turn as a date, inside a number's place, as a name, and as a text
    // that never ends.
    const std::string cases[] = {
        R"({"giftCodes": {"A": {"reward": [], "until": ")" + huge + R"("}}})",
        R"({"giftCodes": {"A": {"reward": [], "maxUses": [")" + huge + R"("]}}})",
        R"({"giftCodes": {}, "activities": [{"activityId": ")" + huge + R"(", "steps": {}}]})",
        R"({"giftCodes": {"A": ")" + huge,
    };
    for (const std::string& catalog : cases) {
        try {
            LocalServer server({}, catalog);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "started with " << catalog.substr(0, 80);
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // The limit is in bytes and covers the whole message, against a value of one MiB.
            EXPECT_LT(message.size(), 400) << message.substr(0, 400);
            // The cut has to show: some of the value, then an ellipsis.
            EXPECT_THAT(message, HasSubstr("xxx…"));
        }
    }
}

TEST(ServerCatalog, BracketsInACommentOrATextAreNoNesting) {
    // A thousand brackets, put into a block comment, a text and a line comment at the end.
    const std::string brackets(1000, '[');
    LocalServer server({}, R"({"giftCodes": {"A": {"reward": []}}, /* )" + brackets + " */ \"activities\": [" +
                               R"({"activityId": ")" + brackets + R"(", "steps": []}]} // )" + brackets);
    httplib::Client http(server.Url());
    // Any HTTP reply will do, as it shows that the server took the catalog and is running.
    EXPECT_TRUE(http.Post("/qztvorn/login", R"({"deviceId": "x", "udidType": 1})", "application/json"));
}

/// Runs the server to its end, which must come at once: one that hangs is killed after a time that only a fault fills.
Ending RunServer(const TempFolder& folder, std::vector<std::string> options) {
    // With port 0 the system picks a free one, so runs do not collide. If the time runs out,
    // timeout itself ends with 137, which differs from the code expected below.
    std::vector<std::string> command = {"/usr/bin/timeout",          "--signal=KILL", "10",
                                        BuiltProgram("vorn-server"), "--port",        "0"};
    // A case without a database of its own gets one in the temporary folder, so no run touches a
    // file elsewhere.
    if (std::ranges::find(options, "--db") == options.end())
        options.insert(options.end(), {"--db", folder.Path() / "db"});
    command.insert(command.end(), options.begin(), options.end());
    return RunToEnd(command);
}

TEST(ServerCommandLine, AFileThatCannotServeIsRefusedAtOnceWithOneLine) {
    const TempFolder folder;
    const std::string fifo = folder.Path() / "fifo";
    // Opening a pipe to read waits until somebody writes, so a server that opens it before looking
    // at its kind would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path large = folder.Write("large.json", "");
    // Makes the file 17 MiB long without writing that much, one more than the limit named in the
    // message.
    std::filesystem::resize_file(large, 17 << 20);
    const std::filesystem::path zero = folder.Path() / "zero.json";
    // A harmless name for an endless device: the check has to follow the link and look at its
    // target.
    std::filesystem::create_symlink("/dev/zero", zero);
    // The log that SQLite keeps beside a database.
    const std::string besideLog = folder.Path() / "beside.db-wal";
    ASSERT_EQ(mkfifo(besideLog.c_str(), 0600), 0);
    // The last case passes the name without its four characters "-wal", so the database itself is
    // a plain missing file, and only the log beside it is at fault.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--db", ""}, "--db: needs a file name"},
        {{"--data", ""}, "--data: needs a file name"},
        {{"--data", folder.Path()}, folder.Path().string() + ": is a folder, not a data file"},
        {{"--data", folder.Path() / "missing.json"}, "missing.json: cannot be read: No such file or directory"},
        {{"--data", fifo}, fifo + ": is no regular file"},
        {{"--data", "/dev/zero"}, "/dev/zero: is no regular file"},
        {{"--data", zero}, zero.string() + ": is no regular file"},
        {{"--data", large}, large.string() + ": is larger than 16 MiB"},
        {{"--db", folder.Path()}, folder.Path().string() + ": is a folder, not a database"},
        {{"--db", fifo}, fifo + ": is no regular file"},
        {{"--db", "/dev/zero"}, "/dev/zero: is no regular file"},
        {{"--db", besideLog.substr(0, besideLog.size() - 4)}, besideLog + ": is no regular file"},
    };
    for (const auto& [options, message] : cases) {
        const Ending ending = RunServer(folder, options);
        // Code 2 marks a refusal by the server itself, so a killed or crashed run does not pass.
        EXPECT_EQ(ending.code, 2) << message;
        EXPECT_THAT(ending.errors, HasSubstr(message));
        // One line end means one line of errors, with no trace or second message after it.
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    }
}

}  // namespace
}  // namespace vorn
