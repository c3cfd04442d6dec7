#pragma once
#include "framework/resources/internal_res.h"

namespace vorn {

class BundleMngr;

/// The record of an asset in an archive. However its loads go, it holds one count on its bundle or none.
class AssetBundleRes final : public InternalRes {
public:
    AssetBundleRes(BundleMngr& manager, std::string requestedPath, const AssetType& requestedType);

    std::string AssetPath() const override;

private:
    bool Load() override;
    bool LoadAsync() override;
    void Unload() override;
    bool LogicFrame() override;

    BundleMngr& mBundles;
    bool mHoldsBundle = false;
};

}  // namespace vorn
