#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace vorn {

/// An open zip file of assets. Any thread may read from it.
/// Both operations throw `std::runtime_error`, naming the file and what is wrong with it.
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
