/*
 * Opens a zip file read-only through libzip and reads whole entries into memory. Failures go
 * through Fail, which turns libzip's text into an ArchiveError. Read holds the mutex from opening
 * an entry to closing it, because its callers share one zip handle, which libzip does not lock.
 */
#include "framework/resources/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "engine/core/notice.h"
#include "engine/core/singleton.h"
#include "framework/resources/asset_utility.h"

namespace vorn {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

std::string Describe(int errorCode) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
    throw ArchiveError(fmt::format("the archive {} is damaged or unreadable ({})", file.string(), reason));
}

PerRun<bool> playerTold;

}  // namespace

void TellOfDamagedFiles() {
    if (!std::exchange(*playerTold, true)) {
        Notices::Instance().Post("The game's files are missing or damaged. Please install the game again.");
    }
}

Archive::Archive(std::filesystem::path file) : mFile(std::move(file)), mZip(nullptr, zip_discard) {
    int errorCode = 0;
    // With no handle to ask after a failure, the reason comes back in errorCode.
    mZip.reset(zip_open(mFile.c_str(), ZIP_RDONLY, &errorCode));
    if (!mZip) Fail(mFile, Describe(errorCode));
}

std::string Archive::Read(const std::string& assetPath) {
    const std::string name = std::string(AssetUtility::kResourceRoot) + assetPath;
    const std::lock_guard lock(mMutex);
    // Declared after the lock, so the entry is closed before the mutex is released.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(mZip.get(), name.c_str(), 0), zip_fclose);
    if (!entry) Fail(mFile, zip_strerror(mZip.get()));

    // Block by block: the size that a damaged archive states cannot be trusted, and the checksum is tested at the end.
    std::string bytes;
    std::array<char, kBlockSize> block;
    // Zero ends the loop, but a negative count is true and must be tested inside. With full
    // blocks, 150000 bytes arrive as 65536, 65536 and 18928.
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0) Fail(mFile, zip_file_strerror(entry.get()));
        bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace vorn
