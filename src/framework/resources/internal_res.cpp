/*
 * Carries out a record's reads, turns their exceptions into logged nulls, and ends a handle's use
 * of its record.
 */
#include "framework/resources/internal_res.h"

#include "engine/core/log.h"
#include "framework/resources/archive.h"
#include "framework/resources/res_mngr.h"

namespace vorn {

bool InternalRes::LogicFrame() {
    // True also covers having no read or an unfinished one; only a finished read without an asset
    // gives false.
    if (!mAssetRequest || !mAssetRequest->IsDone()) return true;
    asset = Try(path, [this] { return mAssetRequest->Take(); });
    mAssetRequest.reset();
    return asset != nullptr;
}

AssetPtr<> InternalRes::Try(const std::string& path, const std::function<AssetPtr<>()>& read) {
    try {
        return read();
    } catch (const ArchiveError& failure) {
        Log::Error("Cannot load '{}': {}", path, failure.what());
        TellOfDamagedFiles();
        return nullptr;
    } catch (const std::exception& failure) {
        Log::Error("Cannot load '{}': {}", path, failure.what());
        return nullptr;
    }
}

void InternalRes::ReadInBackground(std::function<AssetPtr<>()> read) {
    mAssetRequest = resMngr->Loader().Start(std::move(read));
}

bool InternalRes::Accept(AssetPtr<> loaded) {
    if (!loaded) return false;
    asset = std::move(loaded);
    // Without this, LogicFrame would later replace the asset with the overtaken read's result.
    mAssetRequest.reset();
    return true;
}

void ResImpl::DisposeManagedObjects() {
    loadedCallback = {};
    // Empties the handle first, while the local pointer keeps the record alive through DelRef.
    const std::shared_ptr<InternalRes> record = std::move(mRes);
    if (record->resMngr) record->resMngr->DelRef(*record);
}

}  // namespace vorn
