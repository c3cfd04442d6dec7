#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resources/manifest.h"
#include "framework/resources/res_mngr.h"

namespace vorn {

/// The back end of the shipped game: assets come from archives, which a manifest lists.
/// An archive stays open while an asset from it, or from an archive that depends on it, is held.
class BundleMngr final : public ResMngr {
public:
    bool Init() override;
    bool IsInited() const override { return mInited; }
    void Fini() override;

    /// The manifest's entry of that name, or null.
    const Bundle* FindBundle(const std::string& name) const;

private:
    friend class AssetBundleRes;
    using Bundles = std::vector<Bundle*>;
    enum class Availability { Usable, Loading, Failed };

    std::shared_ptr<InternalRes> CreateRes(const std::string& path, const AssetType& type) override;
    void UpdateBackEnd() override;

    // A load that succeeds has taken one count on the asset's bundle and on all that it needs, which
    // `UnloadBundle` gives back. A load that fails has taken none.
    AssetPtr<> LoadAssetFromBundle(const std::string& assetPath, const AssetType& type);
    bool LoadAssetFromBundleAsync(const std::string& assetPath);
    void UnloadBundle(const std::string& assetPath);
    /// Whether the archives for an asset whose background load has begun are open by now.
    Availability AvailabilityOf(const std::string& assetPath) const;
    /// A read for any thread. The asset's archive must be open.
    std::function<AssetPtr<>()> Reader(const std::string& assetPath, const AssetType& type) const;

    void IndexManifest();
    /// The bundle and all that it depends on, dependencies first. Empty if the manifest is wrong about them.
    Bundles Needs(Bundle& bundle, std::vector<const Bundle*> neededBy = {}) const;
    bool Acquire(Bundle& bundle, bool (BundleMngr::*open)(Bundle&));
    bool LoadBundle(Bundle& bundle);
    bool LoadBundleAsync(Bundle& bundle);
    void FinishRequest(Bundle& bundle);
    void Release(Bundle& bundle);
    void Close(Bundle& bundle);
    void ClearAll();

    Manifest manifest;
    std::unordered_map<std::string, Bundle*> assetDict;
    std::unordered_map<std::string, Bundle*> bundleDict;
    /// Bundles that are being opened in the background.
    Bundles mBundleLoadList;
    bool mInited = false;
};

}  // namespace vorn
