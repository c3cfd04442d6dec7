#include "server/accounts.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "server/protocol.h"

namespace vorn::server {
namespace {

using nlohmann::json;

constexpr int kLocalIdentity = 1;
constexpr int kGuestIdentity = 2;
constexpr size_t kUserIdLength = 12;
constexpr int kSessionsKept = 8;
constexpr int kActionsKept = 2000;

using Bytes32 = std::array<unsigned char, 32>;

std::string Hex(const Bytes32& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const std::string& secret) {
    Bytes32 digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

std::string OpenSession(Store& store, const std::string& user) {
    Bytes32 random;
    if (RAND_bytes(random.data(), random.size()) != 1) throw Refusal(Code::ServerErr, "no randomness");
    std::string token = Hex(random);
    store.Run("INSERT INTO sessions VALUES (NULL, ?, ?)", user, Digest(token));
    store.Run(
        "DELETE FROM sessions WHERE user = ?1 AND number <= "
        "(SELECT number FROM sessions WHERE user = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
        user, kSessionsKept);
    return token;
}

/// The id follows from the device, so a device can restore its record to a server that has lost its database.
std::string FindOrAddUser(Store& store, const std::string& deviceId) {
    const std::string device = Digest(deviceId);
    std::string user = device.substr(0, kUserIdLength);
    store.Run("INSERT OR IGNORE INTO users (id, device_digest) VALUES (?, ?)", user, device);
    if (!store.Query("SELECT 1 FROM users WHERE id = ? AND device_digest = ?", user, device).executeStep()) {
        throw Refusal(Code::UserIdInvalid, "the user id belongs to another device");
    }
    return user;
}

json Account(Store& store, const std::string& user) {
    auto row = store.Query("SELECT record, revision, last_batch FROM users WHERE id = ?", user);
    row.executeStep();
    return {{"record", row.getColumn(0).getString()},
            {"revision", row.getColumn(1).getInt64()},
            {"lastBatchId", row.getColumn(2).getString()}};
}

void AddActions(const Call& call) {
    for (const json& action : call.body.at("actions")) {
        call.store.Run("INSERT INTO actions VALUES (NULL, ?, ?, ?, ?)", call.user, call.now,
                       action.at("key").get<std::string>(), action.at("content").get<std::string>());
    }
    call.store.Run(
        "DELETE FROM actions WHERE user = ?1 AND number <= "
        "(SELECT number FROM actions WHERE user = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
        call.user, kActionsKept);
}

/// A record that the game could not read back would cost the player the progress kept in the revision before it.
void RequireReadableRecord(const std::string& record) {
    bool readable = false;
    try {
        readable = ParseJson(record, Comments::Refused).is_object();
    } catch (const UnreadableJson&) {
        // Its message may quote the record.
    } catch (const json::exception&) {
        // A number past the range of a double, which the library refuses as out of range.
    }
    if (!readable) throw Refusal(Code::ClientErr, "the record is no readable JSON object");
}

}  // namespace

json Login(const Call& call) {
    const int identity = call.Integer<int>("udidType");
    const std::string deviceId = call.body.at("deviceId");
    if (identity != kLocalIdentity && identity != kGuestIdentity) {
        throw Refusal(Code::ClientErr, "this server cannot check a third party's login");
    }
    if (deviceId.empty()) throw Refusal(Code::ClientErr, "no device id");
    const std::string user = FindOrAddUser(call.store, deviceId);
    json reply = Account(call.store, user);
    reply.update({{"userId", user}, {"token", OpenSession(call.store, user)}, {"scene", "local"}});
    return reply;
}

void Authenticate(Store& store, const std::string& user, const std::string& token) {
    if (!store.Query("SELECT 1 FROM sessions WHERE user = ? AND token_digest = ?", user, Digest(token)).executeStep()) {
        throw Refusal(Code::UserIdInvalid, "no such session");
    }
}

json Pull(const Call& call) {
    return Account(call.store, call.user);
}

json Sync(const Call& call) {
    const std::string batchId = call.body.at("batchId");
    const std::string record = call.body.at("record");
    if (batchId.empty() || record.empty()) throw Refusal(Code::ClientErr, "a batch needs an id and a record");
    RequireReadableRecord(record);
    const json account = Account(call.store, call.user);
    const int64_t revision = account.at("revision");
    if (account.at("lastBatchId") == batchId) return {{"revision", revision}};
    if (call.Integer<int64_t>("baseRevision") != revision) throw Refusal(Code::Mismatch, "the record has moved on");

    AddActions(call);
    call.store.Run("UPDATE users SET record = ?, revision = ?, last_batch = ? WHERE id = ?", record, revision + 1,
                   batchId, call.user);
    return {{"revision", revision + 1}};
}

}  // namespace vorn::server
