#pragma once
#include <filesystem>
#include <string>

namespace vorn::pack {

/// The table in `file` as JSON text, checked to be an array of rows that each have an `ID` of their own.
std::string PackTable(const std::filesystem::path& file);

/// The rows of the language table as JSON text, from the files in `folder`, one for each language.
/// A language without a file gets the English texts; one with a file must match English in ids and placeholders.
std::string PackTexts(const std::filesystem::path& folder);

}  // namespace vorn::pack
