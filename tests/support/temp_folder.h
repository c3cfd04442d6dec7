#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace vorn {

/// A fresh folder that goes away, with all that is in it, at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "vorn-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        mPath = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::filesystem::path& Path() const { return mPath; }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((mPath / name).parent_path());
        std::ofstream(mPath / name, std::ios::binary) << content;
        return mPath / name;
    }

    /// A named pipe that nothing writes to: opened to be read, it would never answer.
    std::filesystem::path Fifo(const std::filesystem::path& name) const {
        std::filesystem::create_directories((mPath / name).parent_path());
        if (mkfifo((mPath / name).c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
        return mPath / name;
    }

    /// A file of `size` bytes that takes no room on the disk.
    std::filesystem::path Sparse(const std::filesystem::path& name, uintmax_t size) const {
        Write(name, "{");
        std::filesystem::resize_file(mPath / name, size);
        return mPath / name;
    }

    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream content;
        content << std::ifstream(mPath / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path mPath;
};

}  // namespace vorn
