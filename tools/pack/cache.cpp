#include "pack/cache.h"

#include <fmt/core.h>

#include "pack/files.h"

namespace vorn::pack {
namespace {

/// Raise this when the same input is to give another result than before.
constexpr int kVersion = 1;

}  // namespace

std::string Cache::Get(std::string_view input, const std::function<std::string()>& make) {
    const std::string name = fmt::format("{}-{}", kVersion, Fingerprint(input));
    {
        const std::lock_guard lock(mMutex);
        mUsed.insert(name);
    }
    if (std::filesystem::exists(mFolder / name)) return ReadFile(mFolder / name);
    std::string result = make();
    WriteFile(mFolder / name, result);
    return result;
}

void Cache::DropUnused() {
    const std::lock_guard lock(mMutex);
    Prune(mFolder, [this](const std::string& name) { return mUsed.contains(name); });
}

}  // namespace vorn::pack
