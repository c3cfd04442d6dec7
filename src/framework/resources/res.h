#pragma once
#include <memory>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "framework/pools/disposable.h"

namespace vorn {

/// A loaded asset, or null. Whoever keeps the pointer may go on using the asset after it has been released.
template <class T = Asset>
using AssetPtr = std::shared_ptr<const T>;

/// One user's claim on an asset. Disposing or destroying it releases the asset and cancels the callback.
class Res : public Disposable {
public:
    virtual std::string_view Path() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// The asset is not there, or not yet.
    virtual bool IsInvalid() const = 0;
    virtual AssetPtr<> Asset() const = 0;

    /// The asset if it is a T.
    template <class T>
    AssetPtr<T> As() const {
        return std::dynamic_pointer_cast<const T>(Asset());
    }

    void InvokeCallback() { loadedCallback(*this); }

    Callback<Res&> loadedCallback;
};

}  // namespace vorn
