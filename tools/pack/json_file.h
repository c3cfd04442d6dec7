#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace vorn::pack {

/// Keys keep their order: it is the order of a node's components and of a table's columns.
using Json = nlohmann::ordered_json;

/// Reads a JSON source. Comments are allowed; a key that one object has twice, or nesting past 100, is not.
Json ReadJson(const std::filesystem::path& file);

/// The same, for a file that must hold an object.
Json ReadJsonObject(const std::filesystem::path& file);

}  // namespace vorn::pack
