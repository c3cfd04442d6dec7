/*
 * Converts images between PNG and pixels in memory, and prepares them for filtered drawing. SDL
 * reads and writes the pixels through a surface laid over the image's own memory. Halving and
 * bleeding both allow for straight alpha, where a transparent pixel still carries a colour that
 * filtering could bring to light.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/render/sdl_pointer.h"

namespace vorn {
namespace {

// Alpha is the top byte, so a pixel greater than this is at least slightly visible.
constexpr Pixel kColorBits = 0x00ffffff;

// Weights colours by alpha: one opaque pixel with red 200 and three clear black ones give alpha 64
// and red 200, where a plain mean would give red 50.
Pixel Average(const std::array<Pixel, 4>& pixels) {
    if (pixels[0] == pixels[1] && pixels[0] == pixels[2] && pixels[0] == pixels[3]) return pixels[0];
    uint32_t alpha = 0;
    for (const Pixel pixel : pixels) alpha += pixel >> 24;
    // Avoids a division by zero and keeps one of the hidden colours.
    if (alpha == 0) return std::ranges::max(pixels);

    Pixel average = (alpha + 2) / 4 << 24;
    for (const int shift : {0, 8, 16}) {
        // Starting at half the divisor rounds to the nearest value.
        uint32_t sum = alpha / 2;
        for (const Pixel pixel : pixels) sum += (pixel >> shift & 0xff) * (pixel >> 24);
        average |= sum / alpha << shift;
    }
    return average;
}

}  // namespace

Pixel ToPixel(Color color) {
    const auto byte = [](float value) { return static_cast<Pixel>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Image Image::FromPng(std::string_view bytes) {
    const SdlPointer<SDL_Surface> decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (!decoded) throw DataError(IMG_GetError());
    Image image({decoded->w, decoded->h});
    // Without this the blit would blend with the empty image instead of copying alpha as it is.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(image).get(), nullptr) != 0) {
        throw DataError(SDL_GetError());
    }
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    // Opening a pipe to write would wait for a reader; a device could take anything.
    CheckRegularFile(file);
    if (IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
    }
}

void Image::Fill(Pixel pixel) {
    std::ranges::fill(mPixels, pixel);
}

Image Image::Halved() const {
    Image half((mSize + 1) / 2);
    for (int y = 0; y < half.mSize.y; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, mSize.y - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half.mSize.x; ++x) {
            // An odd last column or row is counted twice: a width of 5 gives 3, and the last pixel
            // reads column 4 both times.
            const int right = std::min(2 * x + 1, mSize.x - 1);
            out[x] = Average({upper[2 * x], upper[right], lower[2 * x], lower[right]});
        }
    }
    return half;
}

void Image::BleedColors() {
    for (int y = 0; y < mSize.y; ++y) {
        const Pixel* above = Row(std::max(y - 1, 0));
        const Pixel* below = Row(std::min(y + 1, mSize.y - 1));
        Pixel* row = Row(y);
        // With alpha in the top byte, the greatest number is the most opaque pixel.
        const auto mostOpaqueAt = [&](int x) { return std::max({above[x], row[x], below[x]}); };
        for (int x = 0; x < mSize.x; ++x) {
            if (row[x] > kColorBits) continue;
            const Pixel neighbour = std::max(
                {mostOpaqueAt(std::max(x - 1, 0)), mostOpaqueAt(x), mostOpaqueAt(std::min(x + 1, mSize.x - 1))});
            // Alpha stays zero, so a filled pixel never passes for a visible neighbour. That makes
            // it fine to work in place, and colour spreads by one pixel only.
            if (neighbour > kColorBits) row[x] = neighbour & kColorBits;
        }
    }
}

}  // namespace vorn
