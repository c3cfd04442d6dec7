/*
 * Keeps one shared record per asset path and hands out handles that refer to it. A synchronous
 * load works on the record at once. An asynchronous one queues its handle on the record and the
 * record in mAsyncQueue; Update moves records from there to mLoadList, steps them, and runs the
 * callbacks once the asset is in. When the last reference goes, DelRef drops the record from the
 * dictionary and both lists.
 */
#include "framework/resources/res_mngr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/config/game_config.h"
#include "framework/resources/bundle_mngr.h"
#include "framework/resources/development_back_ends.h"
#include "framework/resources/internal_res.h"

namespace vorn {

std::unique_ptr<ResMngr> ResMngr::CreateInstance() {
    const ResBackEnd backEnd = GameConfig::Instance().resources;
    if (backEnd == ResBackEnd::Folder) return std::make_unique<ResourceMngr>();
    if (backEnd == ResBackEnd::Editor) return std::make_unique<EditorResMngr>();
    return std::make_unique<BundleMngr>();
}

ResMngr::ResMngr() : mLoader(std::make_unique<BackgroundLoader>()) {
    // What is loaded through this hook is kept by the global holder.
    AssetSource::Instance().load = [](const std::string& path, const AssetType& type) { return LoadAsset(path, type); };
}

ResMngr::~ResMngr() {
    if (AssetSource* source = AssetSource::Existing()) source->load = nullptr;
    // Records are shared and may outlive the manager, so their back pointers must not be left
    // dangling.
    for (const auto& [path, record] : mResDic) record->resMngr = nullptr;
}

std::unique_ptr<ResHolder> ResMngr::CreateHolder() {
    auto holder = std::make_unique<ResHolder>();
    Instance().mHolderList.push_back(holder.get());
    return holder;
}

ResHolder& ResMngr::GlobalHolder() {
    std::unique_ptr<ResHolder>& holder = Instance().sGlobalHolder;
    if (!holder) holder = CreateHolder();
    return *holder;
}

std::unique_ptr<Res> ResMngr::LoadAssetRes(const std::string& path, const AssetType& type) {
    return Instance().LoadAssetSync(path, type);
}

std::unique_ptr<Res> ResMngr::LoadAssetResAsync(const std::string& path, const AssetType& type,
                                                Callback<Res&> onLoaded) {
    const Record record = Instance().CreateFreshRes(path, type);
    auto res = std::make_unique<ResImpl>(record);
    res->loadedCallback = std::move(onLoaded);
    // The entry does not own the handle: if that has gone by then, AdvanceLoads finds the entry
    // empty and skips it.
    record->callbackQueue.emplace_back(res.get());
    Instance().Schedule(record);
    return res;
}

void ResMngr::UnloadAssetRes(Res* res) {
    if (res) res->Dispose();
}

void ResMngr::Update() {
    // Reads are collected before the records are stepped, and queued loads start last, in the
    // slots just freed; they are first stepped in the next update.
    mLoader->Poll(mWaitForReads);
    UpdateBackEnd();
    AdvanceLoads();
    StartQueuedLoads();
}

ResMngr::Record ResMngr::CreateFreshRes(const std::string& path, const AssetType& type) {
    Record& record = mResDic[path];
    // The type counts only for the first request of a path; later ones share the existing record.
    if (!record) record = CreateRes(path, type);
    return record;
}

std::unique_ptr<Res> ResMngr::LoadAssetSync(const std::string& path, const AssetType& type) {
    const Record record = CreateFreshRes(path, type);
    // Those who were waiting for the asset hear of it too, even if their own load has failed.
    if (record->IsInvalid() && record->Load() && !record->callbackQueue.empty()) Schedule(record);
    return std::make_unique<ResImpl>(record);
}

void ResMngr::Schedule(const Record& record) {
    if (std::ranges::count(mLoadList, record)) return;
    if (!record->IsInvalid()) {
        // A synchronous load may have overtaken the queued one. The record changes lists, so that
        // it is never in both.
        std::erase(mAsyncQueue, record);
        mLoadList.push_back(record);
    } else if (!std::ranges::count(mAsyncQueue, record)) {
        mAsyncQueue.push_back(record);
    }
}

void ResMngr::AdvanceLoads() {
    // A callback may release any record and ask for more, so this walks a copy; what is new waits for the next update.
    for (const Record& record : std::vector(mLoadList)) {
        if (!std::ranges::count(mLoadList, record)) continue;
        if (!record->IsInvalid()) {
            // Record and callbacks are taken off first, so a callback that asks for the same path
            // again is scheduled for the next update.
            std::erase(mLoadList, record);
            for (const Handle<Res>& res : std::exchange(record->callbackQueue, {})) {
                if (res) res->InvokeCallback();
            }
        } else if (!record->LogicFrame()) {
            // The load has failed. Its callbacks stay queued on the record, and a later load of
            // the path that succeeds still runs them.
            std::erase(mLoadList, record);
            record->Unload();
        }
    }
}

void ResMngr::StartQueuedLoads() {
    while (mLoadList.size() < MAX_LOAD_NUM && !mAsyncQueue.empty()) {
        const Record record = std::move(mAsyncQueue.front());
        mAsyncQueue.pop_front();
        // A load that fails to start takes no slot. With 7 records in mLoadList and 5 queued, 3
        // start and 2 wait.
        if (record->LoadAsync()) mLoadList.push_back(record);
    }
}

void ResMngr::DelRef(InternalRes& record) {
    if (--record.nRef > 0) return;
    // This drops the manager's own pointers to the record, so the caller must still hold one for
    // the unload.
    RemoveRes(record);
    record.Unload();
}

void ResMngr::RemoveRes(const InternalRes& record) {
    const auto isIt = [&](const Record& other) { return other.get() == &record; };
    std::erase_if(mAsyncQueue, isIt);
    std::erase_if(mLoadList, isIt);
    mResDic.erase(record.Path());
}

void ResMngr::DestroyAllRes() {
    // The global holder goes first, or it would be reported as undisposed.
    sGlobalHolder.reset();
    if (!mHolderList.empty()) Log::Error("<color=red>{0} ResHolder not dispose yet.</color>", mHolderList.size());
    while (!mHolderList.empty()) mHolderList.front()->Dispose();
    for (const auto& [path, record] : mResDic) Log::Error("<color=red>Asset '{0}' leak.</color>", path);
}

}  // namespace vorn
