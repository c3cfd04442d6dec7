#pragma once
#include <malloc.h>

#include <map>
#include <memory>

#include "engine/render/texture.h"

namespace vorn {

/// What a painter has made of each texture, for as long as the texture exists and is drawn now and then.
template <class Prepared>
class TextureCache {
public:
    /// `prepare` turns the decoded image into what is kept.
    template <class Prepare>
    Prepared& Get(const std::shared_ptr<const Texture>& texture, Prepare&& prepare) {
        const auto [found, isNew] = mEntries.try_emplace(texture);
        if (isNew) {
            found->second.prepared = prepare(texture->Decode());
            malloc_trim(0);  // or the allocator would sit on the megabytes that decoding needed
        }
        found->second.idleFrames = 0;
        return found->second.prepared;
    }

    void BeginFrame() {
        for (auto& [texture, entry] : mEntries) ++entry.idleFrames;
        std::erase_if(mEntries,
                      [](const auto& pair) { return pair.first.expired() || pair.second.idleFrames > kMaxIdleFrames; });
    }

    void Clear() { mEntries.clear(); }

private:
    static constexpr int kMaxIdleFrames = 3600;

    struct Entry {
        Prepared prepared;
        int idleFrames = 0;
    };

    std::map<std::weak_ptr<const Texture>, Entry, std::owner_less<>> mEntries;
};

}  // namespace vorn
