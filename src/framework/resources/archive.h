#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

struct zip;

namespace vorn {

/// An archive of the game's own that cannot be opened or read.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tells the player, once in a run, that the game's own files are missing or damaged. For the main thread.
void TellOfDamagedFiles();

/// An open zip file of assets. Any thread may read from it.
/// Both operations throw `ArchiveError`, naming the file and what is wrong with it.
class Archive {
public:
    explicit Archive(std::filesystem::path file);

    /// The bytes of the asset whose path below "Assets/Resources/" is given, checked against their checksum.
    std::string Read(const std::string& assetPath);

private:
    std::filesystem::path mFile;
    std::mutex mMutex;
    std::unique_ptr<zip, void (*)(zip*)> mZip;
};

}  // namespace vorn
