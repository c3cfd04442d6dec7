#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::pack {

/// A colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : mWidth(width), mHeight(height), mPixels(std::size_t(width) * height) {}

    static Bitmap FromPng(std::string_view png);
    std::string ToPng() const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel& At(int x, int y) { return mPixels[std::size_t(y) * mWidth + x]; }
    const Pixel& At(int x, int y) const { return mPixels[std::size_t(y) * mWidth + x]; }
    std::string_view Bytes() const;

    /// Gives each transparent pixel the colour of a nearest visible one, so that filtering draws no dark fringe.
    void BleedColour();

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

}  // namespace vorn::pack
