#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vorn {

/// Reads every template and table in a folder of packed resources as the game would, and looks up all that they name
/// and every character of the texts. Gives one line, "file: field: what is wrong", for each fault. An `Engine` must be
/// standing.
std::vector<std::string> CheckAssets(const std::filesystem::path& resources);

}  // namespace vorn
