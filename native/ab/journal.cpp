#include "ab/journal.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <random>

#include "ab/store_file.h"

namespace vexl {
namespace {

// Well below what the server accepts in one body.
constexpr int64_t kBatchBytes = 512 << 10;

// Each record set aside is a whole record, and a device that keeps meeting another device's progress would let the
// file grow without end. A player who loses progress to a conflict notices within a few; these many cover weeks of it.
constexpr int kSetAsideKept = 20;

// In WAL mode a commit waits for no disk, and still outlives the process. A store from before records were set aside
// side by side had room for one, which joins the others.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (user TEXT PRIMARY KEY, revision, dirty, batch_id, batch_end);
    CREATE TABLE IF NOT EXISTS records (user TEXT, kind TEXT, record, PRIMARY KEY (user, kind));
    CREATE TABLE IF NOT EXISTS actions (number INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT, key, content);
    CREATE TABLE IF NOT EXISTS set_aside (number INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT, record);
    BEGIN;
    INSERT INTO set_aside (user, record) SELECT user, record FROM records WHERE kind = 'set aside';
    DELETE FROM records WHERE kind = 'set aside';
    COMMIT;
)";

constexpr const char* kCurrent = "current";
constexpr const char* kSealed = "sealed";

template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

std::string ReadRecord(SQLite::Database& database, const std::string& user, const char* kind) {
    auto row = Query(database, "SELECT record FROM records WHERE user = ? AND kind = ?", user, kind);
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

void WriteRecord(SQLite::Database& database, const std::string& user, const char* kind, const std::string& record) {
    Query(database, "INSERT INTO records VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET record = ?3", user, kind, record)
        .exec();
}

/// Next to those set aside before, of which the oldest go once there are more than `kSetAsideKept`.
void SetAside(SQLite::Database& database, const std::string& user, const std::string& record) {
    Query(database, "INSERT INTO set_aside VALUES (NULL, ?, ?)", user, record).exec();
    Query(database,
          "DELETE FROM set_aside WHERE user = ?1 AND number NOT IN "
          "(SELECT number FROM set_aside WHERE user = ?1 ORDER BY number DESC LIMIT ?2)",
          user, kSetAsideKept)
        .exec();
}

std::string NewBatchId() {
    std::random_device random;
    std::uniform_int_distribution<uint64_t> any;
    return std::to_string(any(random));
}

}  // namespace

Journal::Journal(const std::string& file, std::string userId)
    : mDatabase(RegularOrMissing(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE), mUserId(std::move(userId)) {
    mDatabase.exec(kSchema);
    auto row = Query(mDatabase, "SELECT revision, dirty, batch_id, batch_end FROM accounts WHERE user = ?", mUserId);
    if (!row.executeStep()) return;
    mState = {ReadRecord(mDatabase, mUserId, kCurrent), row.getColumn(0).getInt64(), row.getColumn(1).getInt() != 0,
              row.getColumn(2).getString(), row.getColumn(3).getInt64()};
}

/// Lets `change` work on a copy of the state, which counts only once it is on disk.
template <class Change>
void Journal::Commit(Change change) {
    SQLite::Transaction transaction(mDatabase);
    State next = mState;
    change(next);
    if (next.record != mState.record) WriteRecord(mDatabase, mUserId, kCurrent, next.record);
    Query(mDatabase, "REPLACE INTO accounts VALUES (?, ?, ?, ?, ?)", mUserId, next.revision, int{next.isDirty},
          next.batchId, next.batchEnd)
        .exec();
    transaction.commit();
    mState = std::move(next);
}

void Journal::SaveRecord(std::string record) {
    if (record == mState.record) return;
    Commit([&](State& next) {
        next.record = std::move(record);
        next.isDirty = true;
    });
}

void Journal::AddAction(const Action& action) {
    Commit([&](State& next) {
        Query(mDatabase, "INSERT INTO actions VALUES (NULL, ?, ?, ?)", mUserId, action.key, action.content).exec();
        next.isDirty = true;
    });
}

Batch Journal::NextBatch() {
    if (mState.batchId.empty()) Seal();
    Batch batch{mState.batchId, ReadRecord(mDatabase, mUserId, kSealed), {}};
    auto rows = Query(mDatabase, "SELECT key, content FROM actions WHERE user = ? AND number <= ? ORDER BY number",
                      mUserId, mState.batchEnd);
    while (rows.executeStep()) batch.actions.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString()});
    return batch;
}

void Journal::Seal() {
    Commit([&](State& next) {
        auto rows =
            Query(mDatabase, "SELECT number, length(key) + length(content) FROM actions WHERE user = ? ORDER BY number",
                  mUserId);
        for (int64_t bytes = 0; (next.isDirty = rows.executeStep()) && bytes < kBatchBytes;) {
            next.batchEnd = rows.getColumn(0).getInt64();
            bytes += rows.getColumn(1).getInt64();
        }
        next.batchId = NewBatchId();
        WriteRecord(mDatabase, mUserId, kSealed, next.record);
    });
}

void Journal::Confirm(int64_t revision) {
    Commit([&](State& next) {
        Query(mDatabase, "DELETE FROM actions WHERE user = ? AND number <= ?", mUserId, next.batchEnd).exec();
        next.batchId.clear();
        next.revision = revision;
    });
}

void Journal::Replace(std::string record, int64_t revision) {
    Commit([&](State& next) {
        if (HasUnsent()) SetAside(mDatabase, mUserId, next.record);
        Query(mDatabase, "DELETE FROM actions WHERE user = ?", mUserId).exec();
        next = {.record = std::move(record), .revision = revision};
    });
}

void Journal::Rebase(int64_t revision) {
    Commit([&](State& next) {
        next.revision = revision;
        next.isDirty = true;
    });
}

}  // namespace vexl
