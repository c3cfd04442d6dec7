#pragma once
#include <filesystem>
#include <vector>

namespace vorn::pack {

struct PackOptions {
    /// The sources; docs/assets.md describes them.
    std::filesystem::path assets;
    /// Folders of finished files, laid out as resource paths.
    std::vector<std::filesystem::path> generated;
    /// Gets `AssetBundle/` with the archives and `Resources/` with the same files loose.
    std::filesystem::path output;
    /// Keeps rendered pictures between runs.
    std::filesystem::path cache;
};

/// Brings the output up to date with the sources. If they have faults it throws `PackError` and changes nothing.
void Pack(const PackOptions& options);

}  // namespace vorn::pack
