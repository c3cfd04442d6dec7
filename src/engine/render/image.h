#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vorn {

/// 0xAARRGGBB, with straight alpha.
using Pixel = uint32_t;

Pixel ToPixel(Color color);

/// Pixels in memory, in rows from the top.
class Image {
public:
    Image() = default;
    explicit Image(glm::ivec2 size, Pixel fill = 0)
        : mSize(size), mPixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), fill) {}

    /// Throws `DataError`.
    static Image FromPng(std::string_view bytes);
    /// Throws `std::runtime_error`.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return mSize; }
    bool IsEmpty() const { return mPixels.empty(); }
    Pixel* Row(int y) { return mPixels.data() + static_cast<ptrdiff_t>(y) * mSize.x; }
    const Pixel* Row(int y) const { return mPixels.data() + static_cast<ptrdiff_t>(y) * mSize.x; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    void Fill(Pixel pixel);
    /// Half as wide and high, rounded up. Colours count by their alpha, so no dark fringe creeps in.
    Image Halved() const;
    /// Gives transparent pixels the colour of a visible neighbour, for filtering mixes the two.
    void BleedColors();

private:
    glm::ivec2 mSize{0};
    std::vector<Pixel> mPixels;
};

}  // namespace vorn
