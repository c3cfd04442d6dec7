#pragma once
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

    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream content;
        content << std::ifstream(mPath / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path mPath;
};

}  // namespace vorn
