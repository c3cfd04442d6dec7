#pragma once
#include "framework/resources/res_mngr.h"

namespace vorn {

/// Loads the loose files in the data folder's `Resources/`. It needs no manifest, so it is ready at once.
class ResourceMngr final : public ResMngr {
public:
    bool IsInited() const override { return true; }

private:
    std::shared_ptr<InternalRes> CreateRes(const std::string& path, const AssetType& type) override;
};

/// For tools that run the game's code without a game: it is never ready and loads nothing.
class EditorResMngr final : public ResMngr {
private:
    std::shared_ptr<InternalRes> CreateRes(const std::string& path, const AssetType& type) override;
};

}  // namespace vorn
