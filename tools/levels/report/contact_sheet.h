#pragma once
#include <filesystem>
#include <span>
#include <string>

#include "data/levels/level_data.h"

namespace vorn::levels {

/// An SVG picture of the levels side by side, a chapter to a line, drawn with the cell sprites in `spriteFolder`.
std::string ContactSheet(std::span<const LevelData> levels, const std::filesystem::path& spriteFolder);

}  // namespace vorn::levels
