/*
 * Checks a PNG's first and last bytes and its size when a texture is made, but decodes the pixels
 * only on request. The constructor keeps the compressed bytes in a closure, Masked builds one over
 * two other textures, and Decode runs whichever the texture holds and stores no result.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

namespace vorn {
namespace {

constexpr uint32_t kMaxSide = 8192;

glm::ivec2 ReadPngSize(const std::string& path, std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kClosing = "IEND\xae\x42\x60\x82"sv;
    if (!bytes.starts_with(kOpening) || !bytes.ends_with(kClosing)) throw DataError(path + ": not a whole PNG file");

    // Big-endian: the bytes 0, 0, 1, 44 give 300. The cast to uint8_t keeps bytes above 127 from
    // turning negative where char is signed.
    const auto side = [&](size_t offset) {
        uint32_t value = 0;
        for (const char byte : bytes.substr(kOpening.size() + offset, 4))
            value = value << 8 | static_cast<uint8_t>(byte);
        if (value == 0 || value > kMaxSide) throw DataError(path + ": the picture is empty or too large");
        return static_cast<int>(value);
    };
    return {side(0), side(4)};
}

void ApplyMask(Image& image, const Image& mask) {
    const glm::ivec2 size = image.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The mask pixel under this pixel's centre: with a picture 4 wide and a mask 2 wide, x
            // = 3 gives 7 * 2 / 8 = 1.
            const glm::ivec2 at = (2 * glm::ivec2(x, y) + 1) * mask.Size() / (2 * size);
            Pixel& pixel = image.Row(y)[x];
            // Only the alpha in the top byte changes: 128 under a mask of 128 becomes 64.
            pixel = (pixel & 0x00ffffff) | (pixel >> 24) * (mask.At(at.x, at.y) >> 24) / 255 << 24;
        }
    }
}

}  // namespace

// ReadPngSize needs the bytes before the closure takes them, so mSize must stay declared ahead of
// mDecode.
Texture::Texture(std::string path, std::string bytes)
    : Asset(std::move(path)), mSize(ReadPngSize(Path(), bytes)), mDecode([png = std::move(bytes)] {
          Image image = Image::FromPng(png);
          image.BleedColors();
          return image;
      }) {}

std::shared_ptr<const Texture> Texture::Masked(std::shared_ptr<const Texture> picture,
                                               std::shared_ptr<const Texture> mask) {
    if (!picture || !mask) return picture;
    return std::make_shared<Texture>(picture->Path(), picture->mSize, [picture, mask = std::move(mask)] {
        Image image = picture->Decode();
        ApplyMask(image, mask->Decode());
        return image;
    });
}

Image Texture::Decode() const {
    try {
        return mDecode();
    } catch (const DataError& error) {
        Log::Error("{}: {}", Path(), error.what());
        return Image(mSize);
    }
}

TextureRegion TextureRegion::Whole(std::shared_ptr<const Texture> texture) {
    const Vec2 size = texture ? texture->Size() : Vec2(0);
    return {std::move(texture), {Vec2(0), size}, {}};
}

}  // namespace vorn
