/*
 * Appends JSON entries as lines to a rotating file that is opened on first use. An empty mFile
 * means off: it starts empty without a profile folder and is cleared when opening fails, so the
 * warning comes once and later entries are dropped. One lock covers the check, the opening and the
 * write.
 */
#include "platform/local/journal.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace vorn {

Journal::Journal(std::string_view name, size_t maxBytes) : mMaxBytes(maxBytes) {
    const std::filesystem::path& profile = Device::Instance().profileFolder;
    if (!profile.empty()) mFile = profile / "reports" / fmt::format("{}.jsonl", name);
}

void Journal::Append(const Json& entry) {
    std::unique_lock lock(mLock);
    if (mFile.empty()) return;
    try {
        if (!mWriter) Open();
        // Invalid UTF-8 is replaced, because the default handler would throw an exception that the
        // catch below does not take.
        mWriter->info("{}", entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const spdlog::spdlog_ex& failure) {
        mFile.clear();
        // Other threads need not wait for the log while this one reports the failure.
        lock.unlock();
        Log::Warning("A report file cannot be written: {}", failure.what());
    }
}

void Journal::Open() {
    try {
        // Opening a pipe to write would wait for a reader.
        CheckRegularFile(mFile);
    } catch (const DataError& failure) {
        // Converted to the one exception type that Append catches.
        throw spdlog::spdlog_ex(failure.what());
    }
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(mFile.string(), mMaxBytes, 1);
    mWriter = std::make_shared<spdlog::logger>("journal", std::move(sink));
    mWriter->set_pattern("%v");
    mWriter->flush_on(spdlog::level::info);
}

}  // namespace vorn
