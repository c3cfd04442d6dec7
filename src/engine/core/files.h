#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace vorn {

/// The most that a file of each kind may hold, each far above the largest that the game ships or writes.
namespace FileLimit {
/// The shipped settings are about 1 KB.
inline constexpr uintmax_t kSettings = uintmax_t{1} << 20;
/// The largest level file is about 5 KB, and the level index about 80 KB.
inline constexpr uintmax_t kLevel = uintmax_t{1} << 20;
}  // namespace FileLimit

/// Refuses, with a `DataError` that names the file and the reason, what stands at `file` unless it is a regular file
/// of at most `most` bytes or nothing at all. A device or a pipe could be read without end, or never answer.
void CheckFile(const std::filesystem::path& file, uintmax_t most);

/// As `CheckFile`, for a file of any size: what stands at `file` must be a regular file or nothing at all.
void CheckRegularFile(const std::filesystem::path& file);

/// The whole of a regular file of at most `most` bytes. Throws `DataError`, naming the file and the reason, before
/// anything is read from what is no such file.
std::string ReadFileText(const std::filesystem::path& file, uintmax_t most);

}  // namespace vorn
