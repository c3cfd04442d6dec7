#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/fields.h"

namespace spdlog {
class logger;
}

namespace vorn {

/// A file of JSON lines in the profile's folder "reports", which is as far as a stand-in sends anything.
/// A full file becomes NAME.1.jsonl, replacing the one before. Any thread may append.
class Journal {
public:
    static constexpr size_t kDefaultBytes = 256 << 10;

    /// The file is made by the first line. Without a profile nothing is kept.
    explicit Journal(std::string_view name, size_t maxBytes = kDefaultBytes);

    void Append(const Json& entry);

private:
    void Open();

    std::mutex mLock;
    /// Empty when there is nowhere to write.
    std::filesystem::path mFile;
    size_t mMaxBytes;
    std::shared_ptr<spdlog::logger> mWriter;
};

}  // namespace vorn
