#pragma once
#include <filesystem>
#include <string_view>

namespace vorn::server {

/// Throws, with the reason, when `file` exists but is no regular file once links are followed. A device may be read
/// forever, and a FIFO without a writer never answers, so such a file must not even be opened. `kind` names what the
/// file should be, for a folder's message.
void RequireRegularFile(const std::filesystem::path& file, std::string_view kind);

}  // namespace vorn::server
