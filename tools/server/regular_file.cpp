#include "server/regular_file.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vorn::server {

void RequireRegularFile(const std::filesystem::path& file, std::string_view kind) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    // A file that is missing or cannot be looked at is left to whoever opens it, to report or to create.
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    if (std::filesystem::is_directory(status)) throw std::runtime_error(fmt::format("is a folder, not a {}", kind));
    throw std::runtime_error("is no regular file");
}

}  // namespace vorn::server
