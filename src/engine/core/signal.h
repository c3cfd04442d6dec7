#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/snapshot.h"

namespace vorn {

/// An ordered list of callbacks, called as one. They may add, remove, or destroy the signal while it is calling them.
template <class... Args>
class Signal {
public:
    using Slot = Callback<Args...>;

    void Add(Slot callback) {
        std::erase_if(mSlots, [](const Slot& slot) { return !slot; });
        if (callback) mSlots.push_back(std::move(callback));
    }

    /// Removes the last occurrence, if there is one.
    void Remove(const Slot& callback) {
        const auto found = std::find(mSlots.rbegin(), mSlots.rend(), callback);
        if (found != mSlots.rend()) mSlots.erase(std::next(found).base());
    }

    bool Contains(const Slot& callback) const {
        return std::find(mSlots.begin(), mSlots.end(), callback) != mSlots.end();
    }
    bool IsEmpty() const { return mSlots.empty(); }
    void Clear() { mSlots.clear(); }

    void operator()(Args... args) const {
        Snapshot<Slot> snapshot;
        for (const Slot& slot : mSlots) snapshot.Add(slot);
        snapshot.ForEach([&](const Slot& slot) { slot(args...); });
    }

private:
    std::vector<Slot> mSlots;
};

}  // namespace vorn
