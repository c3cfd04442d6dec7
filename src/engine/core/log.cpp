/*
 * Sends log lines to an optional rotating file, standard error, a list of kept errors and a
 * listener. Write chooses by level: info goes to the file alone, warnings to standard error too,
 * and errors to all four. One state under one mutex serves every function, so lines from several
 * threads do not mix.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/files.h"

namespace vorn::Log {
namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kKeptErrors = 1000;

struct State {
    std::recursive_mutex mutex;  // the listener may have a warning of its own
    std::function<void(std::string_view)> errorListener;
    std::optional<spdlog::logger> file;
    std::vector<std::string> errors;
};

// Built on the first call, so logging works even while other static objects are being constructed.
State& TheState() {
    static State state;
    return state;
}

// Cuts from each tag's start to the next '>': `<color=red>hi</color>` gives `hi`. A tag that is
// never closed stays in the text.
std::string WithoutColorTags(std::string_view tagged) {
    std::string text(tagged);
    for (const char* tag : {"<color=", "</color"}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            const size_t end = text.find('>', at);
            if (end == std::string::npos) break;
            text.erase(at, end + 1 - at);
        }
    }
    return text;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by Level, so the order must match that enum.
    constexpr std::array kFileLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (state.file) state.file->log(kFileLevels[static_cast<size_t>(level)], text);
    if (level == Level::Info) return;

    std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", WithoutColorTags(text).c_str());
    if (level == Level::Error && state.errors.size() < kKeptErrors) state.errors.emplace_back(text);
    // Errors past the kept limit still reach the listener. It runs with the mutex held, so other
    // threads that log wait until it returns.
    if (level == Level::Error && state.errorListener) state.errorListener(text);
}

void OpenFile(const std::filesystem::path& file) {
    try {
        // Opening a pipe to write would wait for a reader.
        CheckRegularFile(file);
    } catch (const DataError& failure) {
        return Warning("No log file: {}", failure.what());
    }
    try {
        // This sink does no locking itself and relies on the state's mutex. It opens the file here
        // and throws on failure, before the state is touched, so a log that is already open stays
        // in use.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1);
        State& state = TheState();
        const std::scoped_lock lock(state.mutex);
        state.file.emplace("vorn", std::move(sink));
        state.file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // Info is the lowest level written, so each line is flushed at once.
        state.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("No log file: {}", failure.what());
    }
}

std::vector<std::string> Errors() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    return state.errors;
}

void ListenToErrors(std::function<void(std::string_view)> listener) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.errorListener = std::move(listener);
}

// The listener stays set; only an empty one passed to ListenToErrors removes it.
void Reset() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.file.reset();
    state.errors.clear();
}

}  // namespace vorn::Log
