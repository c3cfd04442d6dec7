/*
 * Opens the SQLite database, creating the file and the tables it lacks, and keeps small numbers
 * per user in it. The constructor runs the schema first, so later statements find their tables.
 * Value and SetValue go through Query and Run, which bind their arguments to the placeholders in
 * order.
 */
#include "server/store.h"

namespace vorn::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

// Runs at each opening, so every statement here must bear repeating. IF NOT EXISTS leaves an
// existing table as it is: a column added here does not reach an older database.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY, device_digest TEXT NOT NULL,
        record TEXT NOT NULL DEFAULT '', revision INTEGER NOT NULL DEFAULT 0, last_batch TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS sessions (number INTEGER PRIMARY KEY, user TEXT, token_digest TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS actions (number INTEGER PRIMARY KEY, user TEXT, time INTEGER, key TEXT, content TEXT);
    CREATE INDEX IF NOT EXISTS actions_by_user ON actions (user);
    CREATE TABLE IF NOT EXISTS user_values (user TEXT, key TEXT, value INTEGER, PRIMARY KEY (user, key));
    CREATE TABLE IF NOT EXISTS coin_banks (user TEXT PRIMARY KEY, step TEXT, coins INTEGER);
    CREATE TABLE IF NOT EXISTS ratings (user TEXT PRIMARY KEY, stars INTEGER, text TEXT, level INTEGER, language INTEGER);
    CREATE TABLE IF NOT EXISTS redemptions (code TEXT, user TEXT, PRIMARY KEY (code, user));
    CREATE TABLE IF NOT EXISTS answers (
        number INTEGER PRIMARY KEY, user TEXT, id TEXT, request TEXT, code INTEGER, data TEXT, message TEXT,
        time INTEGER, UNIQUE (user, id));
)";

}  // namespace

Store::Store(const std::string& file)
    : mDatabase(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    mDatabase.exec(kSchema);
}

int64_t Store::Value(const std::string& user, const char* key, int64_t ifUnset) {
    auto row = Query("SELECT value FROM user_values WHERE user = ? AND key = ?", user, key);
    // A stored 0 comes back as 0; a missing row gives `ifUnset`.
    return row.executeStep() ? row.getColumn(0).getInt64() : ifUnset;
}

void Store::SetValue(const std::string& user, const char* key, int64_t value) {
    // Relies on the primary key (user, key) to replace the old row instead of adding a second.
    Run("REPLACE INTO user_values VALUES (?, ?, ?)", user, key, value);
}

}  // namespace vorn::server
