#pragma once
#include <filesystem>

#include "pack/files.h"

namespace vorn::pack {

/// Makes `folder` hold the resources as archives, and the manifest archive that lists them.
/// Each resource folder becomes an archive, a crowded one several. An archive of templates depends on those
/// that hold the pictures and sounds which its templates name.
void WriteBundles(const FileSet& resources, const std::filesystem::path& folder);

}  // namespace vorn::pack
