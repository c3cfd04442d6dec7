/*
 * Reads, lists, names, replaces and prunes files, and turns failed reads and writes into a
 * `PackError` that names the file. Pruning goes by the listing, so it leaves alone what the
 * listing passes over: files whose own name starts with a dot.
 */
#include "pack/files.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include "pack/pack_error.h"

namespace vorn::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open counts as 0 bytes here, and the read then fails on the bad stream;
    // an empty file reads its 0 bytes without error.
    std::string content(stream ? fs::file_size(file) : 0, '\0');
    if (!stream.read(content.data(), std::ssize(content))) Fail(file.string(), "cannot be read");
    return content;
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // The draft lies beside the target, so the rename stays within one file system. The thread's
    // id is in its name to keep threads that write the same file apart.
    const fs::path draft =
        fmt::format("{}.{:x}", file.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes, so the check below also sees a failure to write the last bytes.
    stream.close();
    if (!stream) Fail(file.string(), "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        const bool hidden = file.filename().native().starts_with('.');
        if (entry.is_regular_file() && !hidden && file.native().ends_with(extension)) files.push_back(file);
    }
    // Directory iteration has no set order; sorting makes runs repeatable.
    std::ranges::sort(files, {}, &fs::path::native);
    return files;
}

std::string NameBelow(const fs::path& folder, const fs::path& file) {
    return file.lexically_relative(folder).replace_extension().string();
}

void Prune(const fs::path& folder, const std::function<bool(const std::string&)>& keep) {
    for (const fs::path& file : ListFiles(folder)) {
        if (!keep(file.lexically_relative(folder).string())) fs::remove(file);
    }
}

std::string Fingerprint(std::string_view content) {
    return fmt::format("{:016x}-{:x}", std::hash<std::string_view>()(content), content.size());
}

}  // namespace vorn::pack
