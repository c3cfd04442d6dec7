#pragma once
#include <optional>
#include <string>

#include "common/boundary.h"
#include "core/loop.h"
#include "vexl/ab.h"

namespace vexl {

/// A callback table with the handle that goes with it. Until it is installed, nobody listens.
template <class Callbacks>
class Listener {
public:
    void Install(int handle, const void* table, int tableSize) {
        Require(!mCallbacks, "already installed");
        mCallbacks = ReadTable<Callbacks>(table, tableSize);
        mHandle = handle;
    }
    void Uninstall() { mCallbacks.reset(); }
    bool IsInstalled() const { return mCallbacks.has_value(); }

    template <class Slot, class... Args>
    void Tell(Slot Callbacks::*slot, Args... args) const {
        if (mCallbacks) ((*mCallbacks).*slot)(mHandle, args...);
    }

    /// Calls a slot that answers with a record; throws if it gives none.
    template <class Slot, class... Args>
    std::string Ask(Slot Callbacks::*slot, Args... args) const {
        const int length = (mCallbacks.value().*slot)(mHandle, args...);
        std::string record = TakeStored();
        Require(length > 0 && !record.empty(), "the game gave no record");
        return record;
    }

private:
    std::optional<Callbacks> mCallbacks;
    int mHandle = 0;
};

/// The game, as the account book calls it.
struct Game {
    Listener<VexlAbLoginCallbacks> login;
    Listener<VexlAbCallbacks> sync;
    bool isWaitingForRestart = false;  ///< Told that it is out of sync, and yet to answer.

    std::string NewRecord() const { return login.Ask(&VexlAbLoginCallbacks::AsInitAbRecord); }
    std::string ToServerForm(const std::string& record) const {
        return login.Ask(&VexlAbLoginCallbacks::LocalRecord2AbRecord, record.data(), static_cast<int>(record.size()));
    }
    std::string ToLocalForm(const std::string& record) const {
        return login.Ask(&VexlAbLoginCallbacks::AbRecord2LocalRecord, record.data(), static_cast<int>(record.size()));
    }
};

}  // namespace vexl
