#include "engine/storage/pref_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/files.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

/// What SQLite appends to a database's name for its write-ahead log and that log's index.
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";
/// The database with its log and index: the files that belong together, and are checked and moved together.
constexpr std::array kStoreSuffixes = {"", kLogSuffix, kIndexSuffix};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Only a run that was killed leaves frames in the log.
bool HasLog(const fs::path& file) {
    const fs::path log = WithSuffix(file, kLogSuffix);
    return fs::exists(log) && fs::file_size(log) > 0;
}

/// A pipe in a file's place would hold the start for ever; a device could be read without end. Neither is damage to
/// set aside. The store has no limit of size: it is the player's own, and what it keeps aside grows with its damage.
void CheckFiles(const fs::path& file) {
    for (const char* suffix : kStoreSuffixes) {
        CheckRegularFile(WithSuffix(file, suffix));
    }
}

/// An immutable database needs no helper files, so it opens in a read-only folder and on a full disk.
std::string ReadOnlyUri(const fs::path& file) {
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string()) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return HasLog(file) ? uri : uri + "?immutable=1";
}

void CheckWhole(SQLite::Database& database, const fs::path& file) {
    const std::string verdict = database.execAndGet("PRAGMA integrity_check(1)").getString();
    if (verdict != "ok") throw DamagedPrefFile(verdict.substr(verdict.rfind('\n') + 1));
    // SQLite fills a cut page with zeros and carries on.
    const auto pageSize = database.execAndGet("PRAGMA page_size").getUInt();
    if (!HasLog(file) && fs::file_size(file) % pageSize != 0) throw DamagedPrefFile("its last page is cut short");
}

PrefValue ValueOf(const SQLite::Column& column) {
    // One too wide for any setting is kept as its digits, which every reader of a number passes over.
    if (column.isInteger()) {
        const int64_t wide = column.getInt64();
        return std::in_range<int>(wide) ? PrefValue(static_cast<int>(wide)) : PrefValue(std::to_string(wide));
    }
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    if (column.isNull()) return std::numeric_limits<float>::quiet_NaN();  // SQLite has no NaN of its own
    return column.getString();
}

PrefValues ReadRows(SQLite::Database& database) {
    PrefValues values;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
    return values;
}

void WriteRows(SQLite::Database& database, const PrefValues& values, const std::set<std::string>& keys) {
    SQLite::Transaction transaction(database);
    SQLite::Statement store(database, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    SQLite::Statement remove(database, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        SQLite::Statement& statement = found == values.end() ? remove : store;
        statement.bind(1, key);
        if (found != values.end()) std::visit([&](const auto& value) { statement.bind(2, value); }, found->second);
        statement.exec();
        statement.reset();
    }
    transaction.commit();
}

}  // namespace

PrefFile::PrefFile(fs::path file) : mFile(std::move(file)) {}

PrefFile::~PrefFile() = default;

PrefValues PrefFile::Read() const {
    CheckFiles(mFile);
    if (!fs::exists(mFile)) {
        if (HasLog(mFile)) throw DamagedPrefFile("only its log is left");
        return {};
    }
    // SQLite would take an empty file for a new database, and delete the log beside it.
    if (fs::file_size(mFile) == 0) throw DamagedPrefFile("it is empty");
    try {
        SQLite::Database database(ReadOnlyUri(mFile), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        CheckWhole(database, mFile);
        return ReadRows(database);
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        const bool contentIsAtFault = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
        if (contentIsAtFault) throw DamagedPrefFile(error.what());
        throw;
    }
}

void PrefFile::Write(const PrefValues& values, const std::set<std::string>& keys) {
    // A connection is kept only while it works: one opened on a read-only file would stay read-only.
    std::unique_ptr<SQLite::Database> writer = std::move(mWriter);
    if (!writer) {
        CheckFiles(mFile);
        if (!fs::exists(mFile)) Create();
        writer = std::make_unique<SQLite::Database>(mFile.string(), SQLite::OPEN_READWRITE);
        writer->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }
    WriteRows(*writer, values, keys);
    mWriter = std::move(writer);
}

/// The file gets its name only once it is complete, so that an incomplete one always means damage.
void PrefFile::Create() const {
    const fs::path draft = WithSuffix(mFile, ".new");
    fs::remove(draft);
    SQLite::Database(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("PRAGMA journal_mode = OFF; CREATE TABLE prefs (key TEXT PRIMARY KEY, value); PRAGMA journal_mode = WAL");
    fs::rename(draft, mFile);
}

fs::path PrefFile::SetAside() const {
    fs::path aside;
    int number = 0;
    do {
        aside = WithSuffix(mFile, fmt::format(".damaged-{}", ++number));
    } while (fs::exists(aside) || HasLog(aside));

    for (const char* suffix : kStoreSuffixes) {
        if (fs::exists(WithSuffix(mFile, suffix))) fs::rename(WithSuffix(mFile, suffix), WithSuffix(aside, suffix));
    }
    return aside;
}

}  // namespace vorn
