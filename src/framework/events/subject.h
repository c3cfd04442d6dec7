#pragma once
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/events/observer.h"

namespace vorn {

/// The raising side of an event bus. An event reaches, at once, the observers that were registered when it was
/// raised and still exist. An observer that is destroyed need not unregister.
///
/// Observers are reached in the order of registration, except that a newcomer takes the place most recently left.
template <class T>
class Subject {
public:
    void Register(Observer<T>& observer) {
        const Handle<Observer<T>> handle(&observer);
        if (std::ranges::find(mSet, handle) != mSet.end()) return;
        if (mLeftPlaces.empty()) FreePlacesOfTheDead();
        if (mLeftPlaces.empty()) return mSet.push_back(handle);
        mSet[mLeftPlaces.back()] = handle;
        mLeftPlaces.pop_back();
    }

    void Unregister(Observer<T>& observer) {
        const auto found = std::ranges::find(mSet, Handle<Observer<T>>(&observer));
        if (found == mSet.end()) return;
        *found = nullptr;
        mLeftPlaces.push_back(found - mSet.begin());
        if (mLeftPlaces.size() == mSet.size()) Clear();
    }

    void Clear() {
        mSet.clear();
        mLeftPlaces.clear();
    }

    size_t Count() const {
        return std::ranges::count_if(mSet, [](const auto& observer) { return static_cast<bool>(observer); });
    }

    void Notify(T id) const { Deliver(id); }
    void Notify(T id, const EvtArgs& args) const { Deliver(id, args); }

    /// For diagnostics.
    std::string ToString() const {
        std::string text = "Observer : " + TypeName(typeid(*this));
        int position = 0;
        for (const auto& handle : mSet) {
            if (const Observer<T>* observer = handle.Get()) {
                text += "\n" + std::to_string(position++) + " - " + TypeName(typeid(*observer));
            }
        }
        return text;
    }

private:
    void FreePlacesOfTheDead() {
        std::erase_if(mSet, [](const auto& observer) { return !observer; });
    }

    void Deliver(T id, const auto&... args) const {
        Snapshot<Handle<Observer<T>>> snapshot;
        for (const auto& observer : mSet) {
            if (observer) snapshot.Add(observer);
        }
        snapshot.ForEach([&](const Handle<Observer<T>>& observer) {
            if (observer) observer->Notify(id, args...);
        });
    }

    std::vector<Handle<Observer<T>>> mSet;
    std::vector<size_t> mLeftPlaces;
};

}  // namespace vorn
