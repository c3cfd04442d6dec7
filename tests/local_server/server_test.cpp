#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "support/local_server.h"

namespace vorn {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kNewYear2030 = 1'893'456'000'000;
constexpr int64_t kStart = kNewYear2030 + 22 * kHour;

constexpr const char* kCatalog = R"({
    "giftCodes": {
        "Hello": {"reward": [{"itemid": "1001", "value": 50}]},
        "OLD": {"until": "2030-01-01", "reward": []},
        "SOON": {"from": "2030-01-02", "reward": []},
        "ONCE": {"maxUses": 1, "reward": []}},
    "activities": [
        {"activityId": "bank", "from": "2029-12-03", "until": "2029-12-06", "repeatDays": 7, "steps": [{"ID": "1"}]},
        {"activityId": "giftpack", "from": "2029-01-01", "until": "2029-02-01", "steps": []}]})";

class GameServer : public testing::Test {
protected:
    struct Player {
        std::string userId;
        std::string token;
    };

    json Envelope(const Player& player, const std::string& path, const std::string& body = "") {
        const auto reply = http.Post("/qztvorn/" + path, {{"userId", player.userId}, {"token", player.token}}, body,
                                     "application/json");
        return reply ? json::parse(reply->body) : json();
    }

    json Data(const Player& player, const std::string& path, const json& body = nullptr) {
        const json envelope = Envelope(player, path, body.is_null() ? "" : body.dump());
        EXPECT_EQ(envelope["code"], 0) << envelope;
        return json::parse(envelope["data"].get<std::string>());
    }

    Player Login(const std::string& device) {
        const json account = Data({}, "login", {{"deviceId", device}, {"udidType", 1}});
        return {account["userId"], account["token"]};
    }

    std::string UserData(const std::string& mainKey, const std::string& key) {
        const json data = Data(ann, "api/doLogin");
        for (const json& pair : data[mainKey]) {
            if (pair["key"] == key) return pair["value"];
        }
        return "absent";
    }

    static json Batch(const std::string& id, int base, const std::string& record) {
        return {{"batchId", id},
                {"baseRevision", base},
                {"record", record},
                {"actions", {{{"key", "addCoin"}, {"content", "{}"}}}}};
    }

    LocalServer server{kStart, kCatalog};
    httplib::Client http = [this] {
        httplib::Client client(server.Url());
        client.set_read_timeout(90);
        return client;
    }();
    Player ann = Login("ann's phone");
};

TEST_F(GameServer, RefusesEveryRequestWithoutTheUsersOwnToken) {
    const Player bob = Login("bob's phone");
    for (const char* path : {"ab/pull", "ab/sync", "api/signInfo", "api/doLogin", "api/doSign", "api/doVideo",
                             "api/saveEvaluation", "api/hadSaveEvluation", "api/activityCode", "api/savePigRankData",
                             "api/giftStateParameter", "api/saveGiftTimePram", "api/activityList"}) {
        for (const std::string& token : {std::string(), bob.token, std::string("' OR '1'='1")}) {
            const json envelope = Envelope({ann.userId, token}, path);
            EXPECT_EQ(envelope["code"], -999) << path;
            EXPECT_GE(envelope["time"], kStart) << path;
        }
    }
}

TEST_F(GameServer, KeepsSessionsThroughARestartButNoTokenOrDeviceIdInItsFiles) {
    const Player again = Login("ann's phone");
    EXPECT_EQ(again.userId, ann.userId);
    EXPECT_NE(again.token, ann.token);
    Envelope({"nobody", ann.token}, "api/signInfo");
    server.Restart();

    EXPECT_EQ(Envelope(ann, "api/signInfo")["code"], 0);
    for (const auto& file : std::filesystem::directory_iterator(server.Folder().Path())) {
        const std::string content = server.Folder().Read(file.path());
        EXPECT_EQ(content.find(ann.token), content.npos) << file;
        EXPECT_EQ(content.find("ann's phone"), content.npos) << file;
    }
}

TEST_F(GameServer, CountsABatchSentTwiceOnceAndRefusesOneOnAnOldRevision) {
    EXPECT_EQ(Data(ann, "ab/sync", Batch("a", 0, "first"))["revision"], 1);
    EXPECT_EQ(Data(ann, "ab/sync", Batch("a", 0, "first"))["revision"], 1);
    EXPECT_EQ(Envelope(ann, "ab/sync", Batch("b", 0, "stale").dump())["code"], 1);

    EXPECT_EQ(Data(ann, "ab/pull")["record"], "first");
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions"), "1");
}

TEST_F(GameServer, ABadBodyIsAClientErrorAndChangesNothing) {
    json halfGood = Batch("a", 0, "record");
    halfGood["actions"].push_back(7);
    for (const auto& [path, body] :
         std::vector<std::pair<std::string, std::string>>{{"ab/sync", halfGood.dump()},
                                                          {"ab/sync", "{"},
                                                          {"api/doSign", ""},
                                                          {"api/doSign", R"({"signIndex": 0})"},
                                                          {"api/activityCode", R"({"GiftKey": 5})"},
                                                          {"login", R"({"deviceId": "", "udidType": 1})"},
                                                          {"login", R"({"deviceId": "x", "udidType": 2001})"}}) {
        EXPECT_EQ(Envelope(ann, path, body)["code"], -2) << path << " " << body;
    }
    EXPECT_EQ(server.Sql("SELECT count(*) FROM actions"), "0");
}

TEST_F(GameServer, RefusesAnOversizedBodyHoweverItIsPacked) {
    const std::string huge = Batch("a", 0, std::string(5 << 20, 'x')).dump();
    for (const bool compressed : {false, true}) {
        http.set_compress(compressed);
        const auto reply =
            http.Post("/qztvorn/ab/sync", {{"userId", ann.userId}, {"token", ann.token}}, huge, "application/json");
        EXPECT_TRUE(!reply || reply->status == 413);
    }
    EXPECT_EQ(server.Sql("SELECT revision FROM users"), "0");
}

TEST_F(GameServer, SignsAndShowsTheVideoOncePerUtcDay) {
    EXPECT_EQ(Data(ann, "api/signInfo"), json({{"signTimes", 0}, {"lastSignTime", 0}}));
    const json first = Data(ann, "api/doSign", {{"signIndex", 91}});
    EXPECT_EQ(first["signTimes"], 91);
    EXPECT_EQ(Data(ann, "api/doSign", {{"signIndex", 85}}), first);
    EXPECT_EQ(UserData("videos", "signVideo"), "1");
    EXPECT_EQ(Data(ann, "api/doVideo", {{"key", "signVideo"}}), json({{"key", "signVideo"}, {"value", "0"}}));
    EXPECT_EQ(UserData("videos", "signVideo"), "0");

    server.Restart(kStart + 2 * kHour);
    EXPECT_EQ(Data(ann, "api/doSign", {{"signIndex", 85}})["signTimes"], 85);
    EXPECT_EQ(UserData("videos", "signVideo"), "1");
}

TEST_F(GameServer, RemembersTheStateOfTheActivities) {
    EXPECT_EQ(UserData("activityData", "pigRankStep"), "-1");
    EXPECT_EQ(UserData("activityData", "pigCollectCoin"), "0");
    EXPECT_EQ(UserData("activityData", "giftPackState"), "-1");
    EXPECT_EQ(UserData("activityData", "openGiftTime"), "0");

    Data(ann, "api/savePigRankData", {{"pigRankStep", "2"}, {"pigCollectCoin", 120}});
    Data(ann, "api/saveGiftTimePram", {{"openGiftTime", "openGiftTime"}});
    Data(ann, "api/giftStateParameter", {{"curGiftState", "curGiftState"}});
    EXPECT_EQ(UserData("activityData", "pigRankStep"), "2");
    EXPECT_EQ(UserData("activityData", "pigCollectCoin"), "120");
    EXPECT_EQ(UserData("activityData", "giftPackState"), "1");
    EXPECT_GE(std::stoll(UserData("activityData", "openGiftTime")), kStart);

    Data(ann, "api/giftStateParameter", {{"curGiftState", "buyGiftState"}});
    EXPECT_EQ(UserData("activityData", "giftPackState"), "2");
}

TEST_F(GameServer, ListsThePresentRoundOfAnActivityAndNoneThatIsOver) {
    const json bank = {{"id", 1},
                       {"activityId", "bank"},
                       {"openTime", std::to_string(kNewYear2030 - kDay)},
                       {"closeTime", std::to_string(kNewYear2030 + 2 * kDay)},
                       {"confige", R"([{"ID":"1"}])"}};
    EXPECT_EQ(Data(ann, "api/activityList"), json::array({bank}));
}

TEST_F(GameServer, GivesEachGiftCodeItsState) {
    const Player bob = Login("bob's phone");
    EXPECT_EQ(Data(bob, "api/activityCode", {{"GiftKey", "HELLO"}})["reward"],
              json::parse(R"([{"itemid": "1001", "value": 50, "commond": ""}])"));
    EXPECT_EQ(Data(bob, "api/activityCode", {{"GiftKey", "ONCE"}})["state"], 0);

    const std::pair<const char*, int> kTries[] = {
        {" hello ", 0}, {"HELLO", 2}, {"'; DROP TABLE users; --", 1}, {"", 1}, {"OLD", 3}, {"SOON", 4}, {"ONCE", 5}};
    for (const auto& [code, state] : kTries) {
        const json reply = Data(ann, "api/activityCode", {{"GiftKey", code}});
        EXPECT_EQ(reply["state"], state) << code;
        EXPECT_EQ(reply["reward"].empty(), state != 0) << code;
    }
}

TEST_F(GameServer, FilesARatingUnderTheTokensUserWhateverTheBodySays) {
    const Player bob = Login("bob's phone");
    json rating = {
        {"userId", bob.userId}, {"starCount", 0}, {"text", "it's ok"}, {"MAXLevelIndex", 7}, {"currentLan", 1}};
    EXPECT_EQ(Data(ann, "api/saveEvaluation", rating), false);
    rating["starCount"] = 3;
    EXPECT_EQ(Data(ann, "api/saveEvaluation", rating), true);

    EXPECT_EQ(Envelope(ann, "api/hadSaveEvluation")["data"], "true");
    EXPECT_EQ(Envelope(bob, "api/hadSaveEvluation")["data"], "false");
}

TEST(ServerCatalog, AFaultInTheDataFileStopsTheServerWithItsName) {
    const auto start = [] { LocalServer({}, R"({"giftCodes": {"A": {"reward": [], "until": "soon"}}})"); };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("catalog.json: until \"soon\"")));
}

}  // namespace
}  // namespace vorn
