#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::pack {

/// The content of files by their paths below some folder, such as "Game/Grid.prefab".
using FileSet = std::map<std::string, std::string, std::less<>>;

std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that an interrupted build leaves no half of one. Makes its folder if need be.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The files in and below `folder` with that extension (any, if empty), sorted. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// The path of `file` below `folder`, without its extension.
std::string NameBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

/// Removes every file in and below `folder` whose path below it `keep` does not accept.
void Prune(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& keep);

/// A short text that changes when `content` does. Good for telling what is up to date, not for security.
std::string Fingerprint(std::string_view content);

}  // namespace vorn::pack
