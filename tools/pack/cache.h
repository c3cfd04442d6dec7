#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace vorn::pack {

/// Keeps the results of slow work between runs, by what they were made from. Any thread may use it.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// What `make` gave when it was last run for this `input`; runs it if it never was.
    std::string Get(std::string_view input, const std::function<std::string()>& make);

    /// Removes the results that this run has not asked for.
    void DropUnused();

private:
    std::filesystem::path mFolder;
    std::mutex mMutex;
    std::set<std::string> mUsed;
};

}  // namespace vorn::pack
