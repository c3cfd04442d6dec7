#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/res.h"

namespace vorn {

/// A scope of loads, made by `ResMngr::CreateHolder`. Disposing or destroying it releases all that it has loaded.
class ResHolder final : public Disposable {
public:
    ~ResHolder() override { Dispose(); }

    /// Null when the asset is missing, which is logged.
    AssetPtr<> LoadAsset(const std::string& path, const AssetType& type);

    /// Null also when the asset is not a T.
    template <class T>
    AssetPtr<T> LoadAsset(const std::string& path) {
        return std::dynamic_pointer_cast<const T>(LoadAsset(path, kAssetType<T>));
    }

    /// For a file that is read once: calls `action` with the asset or null, and keeps nothing.
    template <class T>
    void LoadAsset(const std::string& path, const std::function<void(AssetPtr<T>)>& action) {
        action(Borrow(path, kAssetType<T>)->template As<T>());
    }

    /// `action` runs in a later update: with null if the asset is not a T, and not at all if it cannot be loaded.
    template <class T>
    void LoadAssetAsync(const std::string& path, Callback<AssetPtr<T>> action = {}) {
        LoadAssetAsync(path, kAssetType<T>, {this, [action](Res& res) { action(res.As<T>()); }});
    }

private:
    static std::unique_ptr<Res> Borrow(const std::string& path, const AssetType& type);
    void LoadAssetAsync(const std::string& path, const AssetType& type, Callback<Res&> onLoaded);
    void DisposeManagedObjects() override;

    std::vector<std::unique_ptr<Res>> mResList;
};

}  // namespace vorn
