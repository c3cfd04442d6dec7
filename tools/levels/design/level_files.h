#pragma once
#include <filesystem>
#include <string>

#include "data/levels/level_data.h"

namespace vorn::levels {

/// A level file, without the keys of a cell that are 0 or false.
std::string LevelJson(const LevelData& level);

/// Makes the level files, their index and the two level tables below `output`, laid out as resource paths.
/// Throws an error that names the recipe at fault.
void GenerateLevels(const std::filesystem::path& recipes, const std::filesystem::path& output);

}  // namespace vorn::levels
