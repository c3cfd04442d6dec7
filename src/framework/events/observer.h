#pragma once
#include <algorithm>
#include <any>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/snapshot.h"

namespace vorn {

/// The arguments of an event; their number and types are fixed by its id. They last as long as the delivery.
/// A value no larger than a pointer travels without allocation.
class EvtArgs : public std::span<const std::any> {
public:
    EvtArgs(std::initializer_list<std::any> args) : span(args.begin(), args.size()) {}

    template <class T>
    const T& Get(size_t index) const {
        return std::any_cast<const T&>((*this)[index]);
    }
};

using EvtCallBack = Callback<>;
using EvtCallBackN = Callback<const EvtArgs&>;

/// The listening side of an event bus: callbacks by event id, as in `BindEvt(id, {this, &Cell::OnCellDie})`.
/// Callbacks with and without arguments are separate; each kind hears only its own `Notify`.
///
/// A delivery runs the callbacks as they stood when it began, except those whose owner has gone meanwhile.
template <class T>
class Observer : public Trackable {
    static_assert(std::is_enum_v<T>, "T must be a enum type.");

public:
    void BindEvt(T id, EvtCallBack callback) { mDict.Bind(id, std::move(callback)); }
    void UnbindEvt(T id, const EvtCallBack& callback) { mDict.Unbind(id, callback); }
    void BindEvtN(T id, EvtCallBackN callback) { mDictN.Bind(id, std::move(callback)); }
    void UnbindEvtN(T id, const EvtCallBackN& callback) { mDictN.Unbind(id, callback); }

    virtual void Notify(T id) { mDict.Call(id); }
    virtual void Notify(T id, const EvtArgs& args) { mDictN.Call(id, args); }

private:
    /// An observer has about a dozen bindings at most, so one flat list beats a map.
    template <class C>
    class Bindings {
    public:
        void Bind(T id, C callback) {
            std::erase_if(mList, [](const auto& binding) { return !binding.second; });
            if (callback) mList.emplace_back(id, std::move(callback));
        }

        void Unbind(T id, const C& callback) {
            const auto found = std::find_if(mList.rbegin(), mList.rend(), [&](const auto& binding) {
                return binding.first == id && binding.second == callback;
            });
            if (found != mList.rend()) mList.erase(std::next(found).base());
        }

        void Call(T id, const auto&... args) const {
            Snapshot<C> snapshot;
            for (const auto& [boundId, callback] : mList) {
                if (boundId == id) snapshot.Add(callback);
            }
            snapshot.ForEach([&](const C& callback) { callback(args...); });
        }

    private:
        std::vector<std::pair<T, C>> mList;
    };

    Bindings<EvtCallBack> mDict;
    Bindings<EvtCallBackN> mDictN;
};

}  // namespace vorn
