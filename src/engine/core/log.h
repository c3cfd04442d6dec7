#pragma once
#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The game's log. Any thread may write. Until `OpenFile`, only warnings and errors appear, on standard error.
namespace vorn::Log {

enum class Level { Info, Warning, Error };

/// Colour tags (`<color=red>`) stay in the file and in `Errors`; the console goes without them.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends every line to a size-capped file as well. A file that cannot be written costs only a warning.
void OpenFile(const std::filesystem::path& file);

/// The error lines since the last `Reset`, oldest first; the first thousand are kept.
std::vector<std::string> Errors();

/// Hands every further error line to `listener`, on the thread that logs it. An empty one ends that.
void ListenToErrors(std::function<void(std::string_view)> listener);

/// Closes the file and forgets the errors.
void Reset();

}  // namespace vorn::Log
