/*
 * Ties an asset's record to the counts on its archives. A background load has two stages:
 * LoadAsync takes the counts and has the archives opened, then LogicFrame starts the read once
 * they are usable and leaves its result to the base class.
 */
#include "framework/resources/asset_bundle_res.h"

#include "framework/resources/asset_utility.h"
#include "framework/resources/bundle_mngr.h"

namespace vorn {

AssetBundleRes::AssetBundleRes(BundleMngr& manager, std::string requestedPath, const AssetType& requestedType)
    : InternalRes(manager, std::move(requestedPath), requestedType), mBundles(manager) {}

std::string AssetBundleRes::AssetPath() const {
    return AssetUtility::ChangeNameExt(Path(), Type());
}

bool AssetBundleRes::Load() {
    // This load takes its own count before Unload gives back an older one, so the count does not
    // touch zero in between and the archive stays open.
    if (!Accept(mBundles.LoadAssetFromBundle(AssetPath(), Type()))) return false;
    Unload();  // A background load that has just been overtaken had a count of its own.
    mHoldsBundle = true;
    return true;
}

bool AssetBundleRes::LoadAsync() {
    if (!mHoldsBundle) mHoldsBundle = mBundles.LoadAssetFromBundleAsync(AssetPath());
    return mHoldsBundle;
}

void AssetBundleRes::Unload() {
    if (std::exchange(mHoldsBundle, false)) mBundles.UnloadBundle(AssetPath());
}

bool AssetBundleRes::LogicFrame() {
    if (IsReading()) return InternalRes::LogicFrame();
    const BundleMngr::Availability archives = mBundles.AvailabilityOf(AssetPath());
    if (archives == BundleMngr::Availability::Usable) ReadInBackground(mBundles.Reader(AssetPath(), Type()));
    // Loading is no failure; the next call asks again.
    return archives != BundleMngr::Availability::Failed;
}

}  // namespace vorn
