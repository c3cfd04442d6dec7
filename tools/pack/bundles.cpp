/*
 * Groups resources into zip archives by folder and writes a manifest of what each holds and needs.
 * `Group` settles the bundles, and `IndexDependable` maps asset paths to them. Each bundle is then
 * written in parallel while its templates are searched for paths in that map. The manifest comes
 * after, since only then are the dependencies complete, and `Prune` ends the work.
 */
#include "pack/bundles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "pack/atlas.h"
#include "pack/json_file.h"
#include "pack/pack_error.h"
#include "pack/parallel.h"
#include "pack/zip_writer.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestArchive = "assets.resources.manifest.asset";
constexpr std::string_view kEntryPrefix = "Assets/Resources/";
/// Opening an archive reads the list of all its entries, so one level should not cost the list of thousands.
constexpr std::size_t kMostAssetsInBundle = 100;

struct Bundle {
    std::string name;
    std::vector<std::string> assets;
    std::set<std::string> depends;
};

/// Bundle names by the path that a template would use for an asset: without extension.
using BundleIndex = std::map<std::string, std::string, std::less<>>;

bool IsTemplate(std::string_view path) {
    return path.ends_with(".prefab");
}

// The folder path in lower case, with dots for slashes: "UI/UIAtlas/Main0.png" goes to
// "assets.resources.ui.uiatlas".
std::string BundleNameOf(const fs::path& asset) {
    std::string name = (kEntryPrefix / asset).parent_path().string();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == '/' ? '.' : char(std::tolower(c)); });
    return name;
}

std::vector<Bundle> Group(const FileSet& resources) {
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto& [path, content] : resources) folders[BundleNameOf(path)].push_back(path);

    std::vector<Bundle> bundles;
    for (auto& [name, assets] : folders) {
        // Shorter names first, so that numbered files lie with their neighbours: 9, 10, 11.
        std::ranges::stable_sort(assets, {}, &std::string::size);
        // A folder of 250 assets becomes three bundles of 100, 100 and 50, with .0, .1 and .2
        // after the name. One of 100 or fewer keeps the plain name.
        const bool split = assets.size() > kMostAssetsInBundle;
        for (std::size_t index = 0; index < assets.size(); ++index) {
            // True for index 0 as well, so there is always a bundle for `back()` to return.
            if (index % kMostAssetsInBundle == 0) {
                bundles.push_back({split ? fmt::format("{}.{}", name, index / kMostAssetsInBundle) : name});
            }
            bundles.back().assets.push_back(assets[index]);
        }
    }
    return bundles;
}

/// Bundles with templates are left out: nothing depends on them, so dependencies cannot form a ring.
BundleIndex IndexDependable(const std::vector<Bundle>& bundles) {
    BundleIndex index;
    for (const Bundle& bundle : bundles) {
        // One template is enough to leave out the whole bundle, with its other assets.
        if (std::ranges::any_of(bundle.assets, IsTemplate)) continue;
        for (const std::string& asset : bundle.assets) index[asset.substr(0, asset.rfind('.'))] = bundle.name;
    }
    return index;
}

// Walks the whole JSON tree and looks up every string in it. Strings that are not asset paths
// simply find nothing, and the set keeps a bundle named twice only once.
void CollectDependencies(const Json& value, const BundleIndex& index, std::set<std::string>& depends) {
    const auto dependOn = [&](std::string_view path) {
        if (const auto found = index.find(path); found != index.end()) depends.insert(found->second);
    };
    if (value.is_string()) dependOn(value.get_ref<const std::string&>());
    // A sprite is given by its name and not by a path, so the key itself brings in the atlas.
    // `contains` is false for anything but an object, so this can be asked of any value.
    if (value.contains("sprite")) dependOn(kAtlasPath);
    if (!value.is_structured()) return;
    for (const Json& item : value) CollectDependencies(item, index, depends);
}

std::string Manifest(const std::vector<Bundle>& bundles) {
    Json list = Json::array();
    for (const Bundle& bundle : bundles) {
        Json assets = Json::array();
        for (const std::string& path : bundle.assets) assets.push_back({{"path", path}});
        list.push_back({{"bundleName", bundle.name},
                        {"assets", std::move(assets)},
                        {"depends", bundle.depends},
                        {"ndeps", bundle.depends.size()}});
    }
    return Json{{"bundles", std::move(list)}}.dump();
}

}  // namespace

void WriteBundles(const FileSet& resources, const fs::path& folder) {
    std::vector<Bundle> bundles = Group(resources);
    const BundleIndex dependable = IndexDependable(bundles);
    // Each task changes only its own bundle; the resources and the index are just read, so no lock
    // is needed.
    InParallel(bundles.size(), [&](std::size_t index) {
        Bundle& bundle = bundles[index];
        ZipEntries entries;
        for (const std::string& path : bundle.assets) {
            const std::string& content = resources.at(path);
            entries[std::string(kEntryPrefix) + path] = content;
            // Only templates are parsed, as other content need not be JSON.
            if (IsTemplate(path)) CollectDependencies(Json::parse(content), dependable, bundle.depends);
        }
        WriteZip(folder / bundle.name, entries);
    });

    WriteZip(folder / kManifestArchive, {{std::string(kEntryPrefix) + "Manifest.asset", Manifest(bundles)}});
    // Matches the manifest and the bundles of this run, so archives left from an earlier grouping
    // do not match.
    Prune(folder, [&](const std::string& name) {
        return name == kManifestArchive || std::ranges::count(bundles, name, &Bundle::name) > 0;
    });
}

}  // namespace vorn::pack
