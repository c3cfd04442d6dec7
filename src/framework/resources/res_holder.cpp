#include "framework/resources/res_holder.h"

#include <algorithm>

#include "framework/resources/res_mngr.h"

namespace vorn {

AssetPtr<> ResHolder::LoadAsset(const std::string& path, const AssetType& type) {
    std::unique_ptr<Res> res = Borrow(path, type);
    AssetPtr<> asset = res->Asset();
    // One handle holds as well as many, and the global holder is asked for the same paths all through a run.
    if (!std::ranges::count(mResList, path, &Res::Path)) mResList.push_back(std::move(res));
    return asset;
}

std::unique_ptr<Res> ResHolder::Borrow(const std::string& path, const AssetType& type) {
    return ResMngr::LoadAssetRes(path, type);
}

void ResHolder::LoadAssetAsync(const std::string& path, const AssetType& type, Callback<Res&> onLoaded) {
    mResList.push_back(ResMngr::LoadAssetResAsync(path, type, std::move(onLoaded)));
}

void ResHolder::DisposeManagedObjects() {
    for (const std::unique_ptr<Res>& res : std::exchange(mResList, {})) res->Dispose();
    if (ResMngr* manager = ResMngr::Existing()) std::erase(manager->mHolderList, this);
}

}  // namespace vorn
