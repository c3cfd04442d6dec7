#pragma once
#include <filesystem>
#include <string_view>

#include "pack/cache.h"
#include "pack/files.h"

namespace vorn::pack {

inline constexpr std::string_view kAtlasPath = "UI/UIAtlas/Main";

/// The atlas of all drawings in and below `folder`, each a sprite named after its file: an index and its pages.
FileSet PackAtlas(const std::filesystem::path& folder, Cache& cache);

}  // namespace vorn::pack
