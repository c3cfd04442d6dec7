#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

namespace vorn {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The file's content is not a whole store, as opposed to a file that could not be reached.
struct DamagedPrefFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind `Prefs`. Every operation throws when it fails.
class PrefFile {
public:
    explicit PrefFile(std::filesystem::path file);
    ~PrefFile();

    /// Everything stored; nothing when there is no file yet. Never changes the file.
    PrefValues Read() const;

    /// Stores the values of `keys`, and removes those that `values` lacks: all of them or none.
    void Write(const PrefValues& values, const std::set<std::string>& keys);

    /// Moves the file to a name that nothing else has, and answers that name.
    std::filesystem::path SetAside() const;

private:
    void Create() const;

    std::filesystem::path mFile;
    std::unique_ptr<SQLite::Database> mWriter;
};

}  // namespace vorn
