#include "ab/store_file.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>

namespace vexl {
namespace {

namespace fs = std::filesystem;

/// What SQLite keeps beside a database: its write-ahead log and that log's index, and a rollback journal.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

/// Damage to the content, as opposed to a file that cannot be reached.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool Exists(const std::string& file) {
    std::error_code unknown;
    return fs::exists(file, unknown);
}

bool HasLog(const std::string& file) {
    std::error_code unknown;
    const auto size = fs::file_size(file + "-wal", unknown);
    return !unknown && size > 0;
}

/// Throws `Damaged` for a store that cannot be read whole. SQLite takes an empty file for a new database, and
/// deletes the log beside it; it fills a cut page with zeros and carries on. A reader leaves the log as it was, so
/// that a store found damaged is kept aside with it.
void CheckWhole(const std::string& file) {
    if (fs::file_size(file) == 0) throw Damaged("it is empty");
    try {
        {
            SQLite::Database reader(file, SQLite::OPEN_READONLY);
            const std::string verdict = reader.execAndGet("PRAGMA quick_check(1)").getString();
            if (verdict != "ok") throw Damaged(verdict);
            const auto pageSize = static_cast<uintmax_t>(reader.execAndGet("PRAGMA page_size").getInt64());
            if (!HasLog(file) && fs::file_size(file) % pageSize != 0) throw Damaged("its last page is cut short");
        }
        // A store that reads but cannot be written fails here, before the server is asked for anything.
        SQLite::Database(file, SQLite::OPEN_READWRITE).exec("BEGIN IMMEDIATE; ROLLBACK");
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw Damaged(error.what());
        throw StoreError(file + ": " + error.what());
    }
}

/// The file gets its name only once it is complete, so that an incomplete one always means damage.
void Create(const std::string& file) {
    const std::string draft = file + ".new";
    fs::remove(draft);
    SQLite::Database(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("PRAGMA journal_mode = WAL");
    for (const char* companion : kCompanions) fs::remove(draft + companion);
    fs::rename(draft, file);
}

std::string KeepAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside) || HasLog(aside); ++number) {
        aside = file + ".damaged-" + std::to_string(number);
    }
    for (const char* companion : kCompanions) {
        if (Exists(file + companion)) fs::rename(file + companion, aside + companion);
    }
    if (Exists(file)) fs::rename(file, aside);
    return aside;
}

}  // namespace

/// The first of the store's files that is there but no regular file, if any.
std::optional<std::string> FirstIrregular(const std::string& file) {
    for (const char* suffix : {"", kCompanions[0], kCompanions[1], kCompanions[2]}) {
        std::error_code unknown;
        const auto status = fs::status(file + suffix, unknown);
        if (fs::exists(status) && !fs::is_regular_file(status)) return file + suffix;
    }
    return std::nullopt;
}

const std::string& RegularOrMissing(const std::string& file) {
    if (const auto irregular = FirstIrregular(file)) throw StoreError(*irregular + " is no regular file");
    return file;
}

std::optional<RenewedStore> RenewIfDamaged(const std::string& file) {
    if (file == kInMemory) return std::nullopt;
    try {
        try {
            // A pipe or a folder in a store's place is moved aside unopened, as damage: a pipe would hold the login.
            if (const auto irregular = FirstIrregular(file)) throw Damaged(*irregular + " is no regular file");
            if (!Exists(file) && !HasLog(file)) {
                Create(file);
                return std::nullopt;
            }
            if (!Exists(file)) throw Damaged("only its log is left");
            CheckWhole(file);
            return std::nullopt;
        } catch (const Damaged& damage) {
            RenewedStore renewed{damage.what(), KeepAside(file)};
            Create(file);
            return renewed;
        }
    } catch (const fs::filesystem_error& error) {
        throw StoreError(error.what());
    } catch (const SQLite::Exception& error) {
        throw StoreError(file + ": " + error.what());
    }
}

}  // namespace vexl
