/*
 * Serves assets from zip archives and counts the users of each archive. Init reads the manifest
 * and indexes it by asset path and by bundle name; both maps point into the manifest's vector,
 * which must not grow or be replaced afterwards. A load looks up the asset's bundle, and Acquire
 * opens and counts it together with its dependencies. UnloadBundle walks the same list to give the
 * counts back. Archives being opened in the background wait in mBundleLoadList until UpdateBackEnd
 * collects them.
 */
#include "framework/resources/bundle_mngr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/resources/asset_bundle_res.h"
#include "framework/resources/asset_utility.h"

namespace vorn {
namespace {

constexpr const char* kManifestArchive = "assets.resources.manifest.asset";

std::string FileOf(const Bundle& bundle) {
    return AssetUtility::AssetBundleInputPath() + bundle.bundleName;
}

bool Exists(const std::string& file) {
    std::error_code ignored;
    // With an error code this overload gives false instead of throwing when the check itself
    // fails.
    return std::filesystem::exists(file, ignored);
}

/// Runs an opening and logs why it failed, if it did.
std::shared_ptr<Archive> TryOpen(const std::function<std::shared_ptr<Archive>()>& open) {
    try {
        return open();
    } catch (const std::exception& failure) {
        Log::Error("Cannot open assets: {}", failure.what());
        TellOfDamagedFiles();
        return nullptr;
    }
}

}  // namespace

bool BundleMngr::Init() {
    // Records hold counts on the manifest's entries, so it is never read a second time.
    if (mInited) return true;

    const std::string file = AssetUtility::AssetBundleInputPath() + kManifestArchive;
    try {
        manifest = Manifest::Load(file);
    } catch (const std::exception& failure) {
        Log::Error("Init bundle manifest.asset failed. {0}", file);
        if (Exists(file)) Log::Error("Cannot read the manifest: {}", failure.what());
        TellOfDamagedFiles();
        return false;
    }
    IndexManifest();
    Log::Info("Init dict : Bundle {0} - Asset {1}", bundleDict.size(), assetDict.size());
    mInited = true;
    return true;
}

void BundleMngr::Fini() {
    ResMngr::Fini();
    ClearAll();
}

const Bundle* BundleMngr::FindBundle(const std::string& name) const {
    const auto found = bundleDict.find(name);
    return found == bundleDict.end() ? nullptr : found->second;
}

std::shared_ptr<InternalRes> BundleMngr::CreateRes(const std::string& path, const AssetType& type) {
    return std::make_shared<AssetBundleRes>(*this, path, type);
}

void BundleMngr::UpdateBackEnd() {
    // Loops over a copy, since FinishRequest erases from mBundleLoadList.
    for (Bundle* bundle : Bundles(mBundleLoadList)) {
        if (bundle->request->IsDone()) FinishRequest(*bundle);
    }
}

AssetPtr<> BundleMngr::LoadAssetFromBundle(const std::string& assetPath, const AssetType& type) {
    if (!assetDict.contains(assetPath)) {
        Log::Error("Not find bundle where the asset : {0}", assetPath);
        return nullptr;
    }
    if (!Acquire(*assetDict.at(assetPath), &BundleMngr::LoadBundle)) return nullptr;
    AssetPtr<> asset = InternalRes::Try(assetPath, Reader(assetPath, type));
    // A failed read must give back the counts that Acquire has just taken.
    if (!asset) UnloadBundle(assetPath);
    return asset;
}

bool BundleMngr::LoadAssetFromBundleAsync(const std::string& assetPath) {
    if (!assetDict.contains(assetPath)) {
        Log::Error("Not find bundle where the asset: {0}", assetPath);
        return false;
    }
    return Acquire(*assetDict.at(assetPath), &BundleMngr::LoadBundleAsync);
}

// Looking up an unknown path throws, so call this only for a path whose load took its counts.
void BundleMngr::UnloadBundle(const std::string& assetPath) {
    for (Bundle* bundle : Needs(*assetDict.at(assetPath))) Release(*bundle);
}

BundleMngr::Availability BundleMngr::AvailabilityOf(const std::string& assetPath) const {
    Availability availability = Availability::Usable;
    for (const Bundle* bundle : Needs(*assetDict.at(assetPath))) {
        if (bundle->assetBundle) continue;
        // A failed opening leaves neither archive nor request behind, and that is how it is
        // recognised here. Failure outweighs loading: open, loading, failed gives Failed.
        if (!bundle->request) return Availability::Failed;
        availability = Availability::Loading;
    }
    return availability;
}

std::function<AssetPtr<>()> BundleMngr::Reader(const std::string& assetPath, const AssetType& type) const {
    // The lambda shares ownership of the archive, so closing the bundle does not destroy it under
    // a read on the loading thread.
    return [archive = assetDict.at(assetPath)->assetBundle, assetPath, type] {
        return type.decode(assetPath, archive->Read(assetPath));
    };
}

void BundleMngr::IndexManifest() {
    for (Bundle& bundle : manifest.bundles) {
        for (const Bundle::Asset& asset : bundle.assets) {
            if (!assetDict.emplace(asset.path, &bundle).second) Log::Error("dup asset name : {0}", asset.path);
        }
        bundleDict.emplace(bundle.bundleName, &bundle);
    }
}

// Collects dependencies depth first. neededBy is a copy that holds only the chain down to this
// bundle, so reaching a bundle by two branches is not taken for a cycle. If A needs B and C, and
// both need D, the result is D, B, D, C, A; D is then counted twice and released twice.
BundleMngr::Bundles BundleMngr::Needs(Bundle& bundle, std::vector<const Bundle*> neededBy) const {
    if (std::ranges::count(neededBy, &bundle)) {
        Log::Error("The bundle {} depends on itself.", bundle.bundleName);
        return {};
    }
    neededBy.push_back(&bundle);

    Bundles needs;
    for (const std::string& name : bundle.depends) {
        if (!bundleDict.contains(name)) {
            Log::Error("Not find bundle : {0}", name);
            return {};
        }
        const Bundles more = Needs(*bundleDict.at(name), neededBy);
        // A good result contains at least the bundle itself, so an empty one means an error
        // further down and is passed up.
        if (more.empty()) return {};
        needs.insert(needs.end(), more.begin(), more.end());
    }
    needs.push_back(&bundle);
    return needs;
}

// Opens each needed bundle with the given method and counts it after success. If the third fails,
// the first two are released; the failed one was not counted.
bool BundleMngr::Acquire(Bundle& bundle, bool (BundleMngr::*open)(Bundle&)) {
    Bundles taken;
    for (Bundle* needed : Needs(bundle)) {
        if (!(this->*open)(*needed)) {
            for (Bundle* other : taken) Release(*other);
            return false;
        }
        ++needed->nRef;
        taken.push_back(needed);
    }
    // Nothing taken means that Needs found the manifest wrong, which is a failed load too.
    return !taken.empty();
}

bool BundleMngr::LoadBundle(Bundle& bundle) {
    if (bundle.assetBundle) return true;
    // Opening it here is quicker than waiting for the loading thread to come to it.
    Close(bundle);
    const std::string file = FileOf(bundle);
    if (!Exists(file)) {
        Log::Error("LoadBundle file not find. {0}", file);
        TellOfDamagedFiles();
        return false;
    }
    bundle.assetBundle = TryOpen([&] { return std::make_shared<Archive>(file); });
    return bundle.assetBundle != nullptr;
}

bool BundleMngr::LoadBundleAsync(Bundle& bundle) {
    if (bundle.assetBundle || bundle.request) return true;
    const std::string file = FileOf(bundle);
    if (!Exists(file)) {
        Log::Error("LoadBundleAsync file not find. {0}", file);
        TellOfDamagedFiles();
        return false;
    }
    // The file name is captured by value because the opening runs on the loading thread. A bundle
    // is in mBundleLoadList just as long as its request is set, and UpdateBackEnd relies on that
    // when it dereferences the request.
    bundle.request = Loader().Start([file] { return std::make_shared<Archive>(file); });
    mBundleLoadList.push_back(&bundle);
    return true;
}

void BundleMngr::FinishRequest(Bundle& bundle) {
    bundle.assetBundle = TryOpen([&] { return bundle.request->Take(); });
    bundle.request.reset();
    std::erase(mBundleLoadList, &bundle);
}

void BundleMngr::Release(Bundle& bundle) {
    if (--bundle.nRef == 0) Close(bundle);
    if (bundle.nRef < 0) Log::Error("UnloadBundle ref < 0 - {0}", bundle.bundleName);
}

void BundleMngr::Close(Bundle& bundle) {
    bundle.assetBundle.reset();
    // Drops only the result; a job already queued still runs on the loading thread.
    bundle.request.reset();
    std::erase(mBundleLoadList, &bundle);
}

// Closes archives whatever their counts, and leaves the counts, the manifest and both maps in
// place.
void BundleMngr::ClearAll() {
    for (Bundle& bundle : manifest.bundles) Close(bundle);
}

}  // namespace vorn
