#pragma once
#include <filesystem>
#include <string>

#include "pack/bitmap.h"
#include "pack/cache.h"

namespace vorn::pack {

/// The borders of a nine-slice sprite that do not stretch, in pixels.
struct Slice {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The drawing as a PNG file at its own size, with its colours bled into the transparent pixels.
std::string RenderSvg(const std::filesystem::path& file, Cache& cache);

/// The drawing's `data-slice="left top right bottom"`, checked against its rendering; all zero if it has none.
Slice ReadSlice(const std::filesystem::path& file, const Bitmap& rendering);

}  // namespace vorn::pack
