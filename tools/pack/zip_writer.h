#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vorn::pack {

/// The content of a zip file's entries by name. The content belongs to the caller.
using ZipEntries = std::map<std::string, std::string_view>;

/// Makes `file` a zip file of these entries, unless it is that already. The same entries give the same bytes.
void WriteZip(const std::filesystem::path& file, const ZipEntries& entries);

}  // namespace vorn::pack
