#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace vorn::pack {

/// Turns template sources into what the engine reads: plain trees of nodes without pieces or `$names`.
/// docs/assets.md describes the source form. Any thread may expand.
class TemplateExpander {
public:
    /// Reads `style.json` and `pieces/` in the assets folder.
    explicit TemplateExpander(const std::filesystem::path& assets);
    ~TemplateExpander();

    /// The template in `file` as JSON text.
    std::string Expand(const std::filesystem::path& file) const;

private:
    class Library;
    std::unique_ptr<const Library> mLibrary;
};

}  // namespace vorn::pack
