#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/render/image.h"

namespace vorn {

/// A picture, one pixel to a design unit. It stays compressed until a renderer draws it, and the renderer keeps only
/// as much detail as its window can show.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";

    Texture(std::string path, std::string bytes);
    Texture(std::string path, glm::ivec2 size, std::function<Image()> decode)
        : Asset(std::move(path)), mSize(size), mDecode(std::move(decode)) {}

    /// `picture`, showing only where `mask`, stretched over it, is opaque. Keep the result: drawing a new one is dear.
    static std::shared_ptr<const Texture> Masked(std::shared_ptr<const Texture> picture,
                                                 std::shared_ptr<const Texture> mask);

    Vec2 Size() const { return mSize; }
    /// Damaged content logs an error and gives a transparent image.
    Image Decode() const;

private:
    glm::ivec2 mSize;
    std::function<Image()> mDecode;
};

/// Something to draw: a sprite of the atlas, or a whole texture.
struct TextureRegion {
    /// The borders that nine-slice drawing does not stretch.
    struct Slice {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Slice&) const = default;
    };

    /// Null gives an empty region, which draws nothing.
    static TextureRegion Whole(std::shared_ptr<const Texture> texture);

    Vec2 Size() const { return texels.Size(); }
    bool IsSliced() const { return slice != Slice(); }

    std::shared_ptr<const Texture> texture;
    /// From the texture's top left.
    Rect texels;
    Slice slice;
};

}  // namespace vorn
