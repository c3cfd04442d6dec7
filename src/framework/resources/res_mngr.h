#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/modules/module.h"
#include "framework/resources/res_holder.h"

namespace vorn {

class BackgroundLoader;
class InternalRes;

/// The one way to assets. A path is relative to the resource root and has no extension: "Game/Grid".
/// An asset is loaded once, however many handles hold it, and is unloaded when the last one goes.
///
///     auto cell = ResMngr::LoadAsset<Template>("Game/Grid");               // held until shut-down
///     mHolder->LoadAssetAsync<Template>(path, {this, &View::OnLoaded});    // held until mHolder goes
class ResMngr : public SubModule<ResMngr> {
public:
    /// The most background loads that run at a time.
    static constexpr size_t MAX_LOAD_NUM = 10;

    ~ResMngr() override;

    // Loads through the global holder; see `ResHolder`.

    static AssetPtr<> LoadAsset(const std::string& path, const AssetType& type) {
        return GlobalHolder().LoadAsset(path, type);
    }
    template <class T>
    static AssetPtr<T> LoadAsset(const std::string& path) {
        return GlobalHolder().LoadAsset<T>(path);
    }
    template <class T>
    static void LoadAssetAsync(const std::string& path, Callback<AssetPtr<T>> onLoaded = {}) {
        GlobalHolder().LoadAssetAsync<T>(path, std::move(onLoaded));
    }

    /// A holder that is still undisposed at shut-down is reported as an error.
    static std::unique_ptr<ResHolder> CreateHolder();
    static ResHolder& GlobalHolder();

    // Single handles. A load that fails gives a handle too, without an asset.

    static std::unique_ptr<Res> LoadAssetRes(const std::string& path, const AssetType& type);
    template <class T>
    static std::unique_ptr<Res> LoadAssetRes(const std::string& path) {
        return LoadAssetRes(path, kAssetType<T>);
    }
    /// `onLoaded` runs in a later update, once the asset is there; never inside this call.
    static std::unique_ptr<Res> LoadAssetResAsync(const std::string& path, const AssetType& type,
                                                  Callback<Res&> onLoaded);
    template <class T>
    static std::unique_ptr<Res> LoadAssetResAsync(const std::string& path, Callback<Res&> onLoaded) {
        return LoadAssetResAsync(path, kAssetType<T>, std::move(onLoaded));
    }
    static void UnloadAssetRes(Res* res);

    /// The number of paths that are held.
    static size_t CheckAliveResCount() { return Instance().mResDic.size(); }

    /// While on, as it is at first, an update waits for the reads that the one before started, so a load always takes
    /// the same number of frames. A game in a window turns it off, for there a slow disk must not hold up a frame.
    void SetWaitForReads(bool wait) { mWaitForReads = wait; }

    bool Init() override { return true; }
    void Update() override;
    void Fini() override { DestroyAllRes(); }

protected:
    ResMngr();

    virtual std::shared_ptr<InternalRes> CreateRes(const std::string& path, const AssetType& type) = 0;
    /// The back end's share of an update, before the records are advanced.
    virtual void UpdateBackEnd() {}
    BackgroundLoader& Loader() { return *mLoader; }

private:
    friend Singleton<ResMngr>;
    friend class InternalRes;
    friend class ResHolder;
    friend class ResImpl;
    using Record = std::shared_ptr<InternalRes>;

    static std::unique_ptr<ResMngr> CreateInstance();

    Record CreateFreshRes(const std::string& path, const AssetType& type);
    std::unique_ptr<Res> LoadAssetSync(const std::string& path, const AssetType& type);
    void Schedule(const Record& record);
    void AdvanceLoads();
    void StartQueuedLoads();
    void DelRef(InternalRes& record);
    void RemoveRes(const InternalRes& record);
    void DestroyAllRes();

    std::unique_ptr<BackgroundLoader> mLoader;
    bool mWaitForReads = true;
    std::map<std::string, Record> mResDic;
    /// Records whose background load has not started.
    std::deque<Record> mAsyncQueue;
    /// Records that are loading, or loaded with callbacks due. None is in the two lists more than once.
    std::vector<Record> mLoadList;
    std::vector<ResHolder*> mHolderList;
    std::unique_ptr<ResHolder> sGlobalHolder;
};

}  // namespace vorn
