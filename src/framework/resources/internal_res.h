#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/background_loader.h"
#include "framework/resources/res.h"

namespace vorn {

class ResMngr;

/// The record that all users of one path share. Each back end has its own kind.
class InternalRes {
public:
    InternalRes(ResMngr& manager, std::string requestedPath, const AssetType& requestedType)
        : resMngr(&manager), path(std::move(requestedPath)), type(requestedType) {}
    virtual ~InternalRes() = default;

    const std::string& Path() const { return path; }
    const AssetType& Type() const { return type; }
    /// The path under which the back end knows the asset.
    virtual std::string AssetPath() const { return path; }
    /// A file is read and decoded in one go, so there is nothing between 0 and 1.
    float Progress() const { return asset ? 1 : 0; }
    bool IsInvalid() const { return !asset; }

protected:
    virtual bool Load() = 0;
    virtual bool LoadAsync() = 0;
    /// Gives back whatever the loads so far have taken, which may be nothing.
    virtual void Unload() {}
    /// Advances a background load; false once it has failed.
    virtual bool LogicFrame();

    /// Runs a read and logs why it failed, if it did.
    static AssetPtr<> Try(const std::string& path, const std::function<AssetPtr<>()>& read);
    /// Starts a read on the loading thread, whose result `LogicFrame` takes.
    void ReadInBackground(std::function<AssetPtr<>()> read);
    bool IsReading() const { return mAssetRequest.has_value(); }
    /// Takes the result of a load made at once. If there is one, it overtakes a read that is under way.
    bool Accept(AssetPtr<> loaded);

private:
    friend class BundleMngr;
    friend class ResImpl;
    friend class ResMngr;

    /// Null once the manager is gone; a handle may keep its record for longer.
    ResMngr* resMngr;
    std::string path;
    AssetType type;
    int nRef = 0;
    AssetPtr<> asset;
    std::vector<Handle<Res>> callbackQueue;
    std::optional<BackgroundLoader::Request<AssetPtr<>>> mAssetRequest;
};

/// A handle on a record, which it counts as one user.
class ResImpl final : public Res {
public:
    explicit ResImpl(std::shared_ptr<InternalRes> record) : mRes(std::move(record)) { ++mRes->nRef; }
    ~ResImpl() override { Dispose(); }

    std::string_view Path() const override { return mRes ? mRes->Path() : std::string_view(); }
    float Progress() const override { return mRes ? mRes->Progress() : 0; }
    bool IsInvalid() const override { return !Asset(); }
    AssetPtr<> Asset() const override { return mRes ? mRes->asset : nullptr; }

private:
    void DisposeManagedObjects() override;

    std::shared_ptr<InternalRes> mRes;
};

}  // namespace vorn
