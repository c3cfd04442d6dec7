/*
 * Reads and writes PNG through libpng's simplified interface, with RGBA pixels in memory between
 * the two. `BleedColour` works on those pixels in place and changes only colours, never alpha.
 */
#include "pack/bitmap.h"

#include <png.h>

#include "pack/pack_error.h"

namespace vorn::pack {
namespace {

void Require(int succeeded, const png_image& image) {
    if (!succeeded) Fail("PNG", "{}", image.message);
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
    // The format must be set between the two calls: the first reads the size from the header, and
    // the second converts to this format while filling the pixels.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    Require(png_image_finish_read(&image, nullptr, bitmap.mPixels.data(), 0, nullptr), image);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(mWidth),
                    .height = png_uint_32(mHeight),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. Writing sets `size` to the length really used, and the rest
    // is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    Require(png_image_write_to_memory(&image, png.data(), &size, 0, mPixels.data(), 0, nullptr), image);
    return png.substr(0, size);
}

std::string_view Bitmap::Bytes() const {
    return {reinterpret_cast<const char*>(mPixels.data()), mPixels.size() * sizeof(Pixel)};
}

void Bitmap::BleedColour() {
    std::vector<bool> coloured(mPixels.size());
    std::vector<int> queue;
    for (int index = 0; index < std::ssize(mPixels); ++index) {
        coloured[index] = mPixels[index].a != 0;
        if (coloured[index]) queue.push_back(index);
    }

    // Spreads breadth first from all visible pixels at once, so each transparent one is reached
    // first from a nearest, counted in steps across and down. The loop goes by index because the
    // queue grows meanwhile. A picture with nothing visible stays as it is.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const auto spreadTo = [&](int to) {
            if (coloured[to]) return;
            coloured[to] = true;
            mPixels[to] = {mPixels[from].r, mPixels[from].g, mPixels[from].b, 0};
            queue.push_back(to);
        };
        // The column checks keep the colour from running over to the far end of a neighbouring
        // row.
        if (from % mWidth > 0) spreadTo(from - 1);
        if (from % mWidth < mWidth - 1) spreadTo(from + 1);
        if (from / mWidth > 0) spreadTo(from - mWidth);
        if (from / mWidth < mHeight - 1) spreadTo(from + mWidth);
    }
}

}  // namespace vorn::pack
