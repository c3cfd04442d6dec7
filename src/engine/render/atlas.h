#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/render/texture.h"

namespace vorn {

/// The game's sprites by name. It loads itself through `AssetSource` on first use, and tries again once a frame for
/// as long as the archives are not ready.
class Atlas : public Singleton<Atlas> {
public:
    static constexpr std::string_view kPath = "UI/UIAtlas/Main";

    /// The result lasts as long as the engine runs. Null for an empty name, while the atlas cannot be had (so ask
    /// again), and for a name that it lacks, which logs one error.
    const TextureRegion* Find(std::string_view name);
    /// The same question without the error.
    bool Has(std::string_view name);

private:
    friend Singleton;
    Atlas() = default;

    bool EnsureLoaded();
    void Read(const Document& index);

    std::map<std::string, TextureRegion, std::less<>> mSprites;
    std::set<std::string, std::less<>> mReported;
    bool mLoaded = false;
    uint64_t mNextTryFrame = 0;
};

}  // namespace vorn
