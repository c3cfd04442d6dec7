/*
 * Makes every resource in memory first, then writes them out twice, as archives and as loose
 * files. The kinds of source are handled by steps that run at the same time and add to one shared,
 * locked collection. A fault in any step surfaces as an exception once all of them have ended,
 * before the first output is written.
 */
#include "pack/packer.h"

#include <mutex>

#include "pack/atlas.h"
#include "pack/bundles.h"
#include "pack/pack_error.h"
#include "pack/parallel.h"
#include "pack/svg.h"
#include "pack/tables.h"
#include "pack/template_expander.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;

/// The resources made so far. Any thread may add.
class Resources {
public:
    using Converter = std::function<std::string(const fs::path&)>;

    void Add(const std::string& path, std::string content, const fs::path& source) {
        const std::lock_guard lock(mMutex);
        // `emplace` keeps the first content for a path, so the source blamed is whichever came
        // second, which can differ between runs.
        if (!mFiles.emplace(path, std::move(content)).second) Fail(source.string(), "{} has two sources", path);
    }

    /// Adds a resource for each file with the extension. `pattern` makes its path from the file's name.
    void Convert(const fs::path& folder, std::string_view extension, fmt::format_string<std::string> pattern,
                 const Converter& convert) {
        const std::vector<fs::path> files = ListFiles(folder, extension);
        InParallel(files.size(), [&](std::size_t index) {
            const fs::path& file = files[index];
            // The conversion runs before `Add` takes the lock, so only the insertion is serial.
            // With the pattern "{}.png", `ui/Bar.svg` below the folder becomes "ui/Bar.png".
            Add(fmt::format(pattern, NameBelow(folder, file)), convert(file), file);
        });
    }

    void Copy(const fs::path& folder) {
        // Listing a missing folder gives no files, so without this check a mistyped path would
        // pass unnoticed.
        if (!fs::is_directory(folder)) Fail(folder.string(), "is not a folder");
        for (const fs::path& file : ListFiles(folder)) Add(file.lexically_relative(folder), ReadFile(file), file);
    }

    // Takes no lock: call it only when no thread adds any more. It leaves the collection without
    // its content.
    FileSet Take() { return std::move(mFiles); }

private:
    std::mutex mMutex;
    FileSet mFiles;
};

FileSet MakeResources(const PackOptions& options, Cache& cache) {
    const fs::path& assets = options.assets;
    Resources resources;
    const std::vector<std::function<void()>> steps = {
        [&] {
            const fs::path sprites = assets / "art/sprites";
            for (auto& [path, content] : PackAtlas(sprites, cache)) resources.Add(path, std::move(content), sprites);
        },
        [&] {
            resources.Convert(assets / "art/textures", ".svg", "{}.png",
                              [&](const fs::path& file) { return RenderSvg(file, cache); });
        },
        [&] {
            const TemplateExpander expander(assets);
            resources.Convert(assets / "templates", ".json", "{}.prefab",
                              [&](const fs::path& file) { return expander.Expand(file); });
        },
        [&] { resources.Convert(assets / "tables", ".json", "TableConfige/{}.asset", PackTable); },
        [&] { resources.Add("TableConfige/Table_Language.asset", PackTexts(assets / "texts"), assets / "texts"); },
        [&] { resources.Convert(assets / "sound", ".mp3", "Sound/{}.mp3", ReadFile); },
        [&] {
            for (const fs::path& folder : options.generated) resources.Copy(folder);
        },
    };
    // Returns only when all steps have ended, which the steps' references to locals and the
    // unlocked `Take` rely on.
    InParallel(steps.size(), [&](std::size_t index) { steps[index](); });
    return resources.Take();
}

void WriteLoose(const FileSet& resources, const fs::path& folder) {
    for (const auto& [path, content] : resources) {
        const fs::path file = folder / path;
        // A file whose content is the same is not rewritten and so keeps its modification time.
        if (!fs::exists(file) || ReadFile(file) != content) WriteFile(file, content);
    }
    Prune(folder, [&](const std::string& path) { return resources.contains(path); });
}

}  // namespace

void Pack(const PackOptions& options) {
    Cache cache(options.cache / "pictures");
    const FileSet resources = MakeResources(options, cache);
    WriteBundles(resources, options.output / "AssetBundle");
    WriteLoose(resources, options.output / "Resources");
    // Must come after the resources are made, since the cache knows what is in use only from the
    // requests of this run. A run that fails before this keeps its old pictures.
    cache.DropUnused();
}

}  // namespace vorn::pack
