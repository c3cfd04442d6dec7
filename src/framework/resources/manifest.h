#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/resources/archive.h"
#include "framework/resources/background_loader.h"

namespace vorn {

/// One archive: what the manifest says of it, and how it stands now.
struct Bundle {
    struct Asset {
        /// Below "Assets/Resources/", with its extension.
        std::string path;

        void Read(Fields& fields) { fields.Require("path", path); }
    };

    /// The archive's file name, in lower case.
    std::string bundleName;
    std::vector<Asset> assets;
    /// The names of the archives that must be open as well.
    std::vector<std::string> depends;

    /// The archive is open, or being opened, while this is above zero.
    int nRef = 0;
    std::shared_ptr<Archive> assetBundle;
    std::optional<BackgroundLoader::Request<std::shared_ptr<Archive>>> request;

    void Read(Fields& fields);
};

/// The list of all archives.
struct Manifest {
    std::vector<Bundle> bundles;

    /// Throws `std::runtime_error` when the manifest's archive is missing or damaged.
    static Manifest Load(const std::filesystem::path& file);

    void Read(Fields& fields) { fields.Require("bundles", bundles); }
};

}  // namespace vorn
