#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>

#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::pack {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::time_t kEntryTime = 1'000'000'000;
constexpr int kDeflateLevel = 6;

Zip Open(const std::filesystem::path& file, int flags) {
    return {zip_open(file.c_str(), flags, nullptr), zip_discard};
}

std::string FingerprintOf(const ZipEntries& entries) {
    std::string all;
    for (const auto& [name, content] : entries) all += name + Fingerprint(content);
    return Fingerprint(all);
}

/// A zip file's comment is the fingerprint of what it was made from.
bool IsUpToDate(const std::filesystem::path& file, std::string_view fingerprint) {
    const Zip zip = Open(file, ZIP_RDONLY);
    return zip && zip_get_archive_comment(zip.get(), nullptr, 0) == fingerprint;
}

bool Add(zip_t* zip, const std::string& name, std::string_view content) {
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const bool compressedAlready = name.ends_with(".png") || name.ends_with(".mp3");
    const zip_int32_t method = compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(zip, index, method, kDeflateLevel) == 0 &&
           zip_file_set_mtime(zip, index, kEntryTime, 0) == 0;
}

}  // namespace

void WriteZip(const std::filesystem::path& file, const ZipEntries& entries) {
    const std::string fingerprint = FingerprintOf(entries);
    if (IsUpToDate(file, fingerprint)) return;

    std::filesystem::create_directories(file.parent_path());
    Zip zip = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
    if (!zip) Fail(file.string(), "cannot be written");
    for (const auto& [name, content] : entries) {
        if (!Add(zip.get(), name, content)) Fail(file.string(), "{}: {}", name, zip_strerror(zip.get()));
    }
    zip_set_archive_comment(zip.get(), fingerprint.data(), zip_uint16_t(fingerprint.size()));
    if (zip_close(zip.get()) != 0) Fail(file.string(), "{}", zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // Closing has freed it.
}

}  // namespace vorn::pack
