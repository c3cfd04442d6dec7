#pragma once
#include <optional>
#include <stdexcept>
#include <string>

namespace vexl {

/// The storage file cannot be opened, read or written, for a reason other than damage to its content: a read-only
/// folder, a full disk. The file is left as it is.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A store that could not be read, and where it was kept.
struct RenewedStore {
    std::string damage;
    std::string keptAs;
};

/// SQLite's name for a database that lives in memory only, with no file to check.
inline constexpr const char* kInMemory = ":memory:";

/// Makes sure that `file` is a store that can be read, creating it if it is missing. One that cannot be read, for
/// its content is damaged or something other than a regular file stands in its place, is moved with its log and
/// index to the first free name "FILE.damaged-N" beside it, and a new one takes its place. Throws `StoreError`.
std::optional<RenewedStore> RenewIfDamaged(const std::string& file);

/// `file`, unless it or a file that SQLite keeps beside it is something other than a regular file: a pipe would hold
/// the login for ever. Throws `StoreError`.
const std::string& RegularOrMissing(const std::string& file);

}  // namespace vexl
