#pragma once
#include "engine/core/asset.h"

namespace vorn {

/// A sound file, still compressed: `Audio` decodes it when it is first played.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".mp3";

    AudioClip(std::string path, std::string bytes) : Asset(std::move(path)), mBytes(std::move(bytes)) {}
    std::string_view Bytes() const { return mBytes; }

private:
    std::string mBytes;
};

}  // namespace vorn
