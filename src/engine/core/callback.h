#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/handle.h"

namespace vorn {

/// A function that belongs to an owner and does nothing once the owner is gone:
/// `{this, &Panel::OnClick}` or `{this, [this] { ... }}`. The function may leave out the arguments altogether.
///
/// Callbacks to the same member of the same owner are equal, so naming the pair again unbinds it.
/// A lambda equals only copies of its own callback: keep one as the token for unbinding.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Trackable> T, class F>
    Callback(T* owner, F function) : mOwner(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof(F) == sizeof(mMember));
            std::memcpy(mMember.data(), &function, sizeof(F));
            mCall = [](const Callback& self, Trackable& target, Args... args) {
                F member;
                std::memcpy(&member, self.mMember.data(), sizeof(F));
                Invoke(std::bind_front(member, &static_cast<T&>(target)), args...);
            };
        } else {
            mClosure = std::make_shared<F>(std::move(function));
            mCall = [](const Callback& self, Trackable&, Args... args) {
                const std::shared_ptr<void> closure = self.mClosure;  // the call may replace this very callback
                Invoke(*static_cast<F*>(closure.get()), args...);
            };
        }
    }

    void operator()(Args... args) const {
        if (Trackable* owner = mOwner.Get()) mCall(*this, *owner, args...);
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return static_cast<bool>(mOwner); }
    /// Null once the owner is gone, or for an empty callback.
    Trackable* Owner() const { return mOwner.Get(); }

    bool operator==(const Callback& other) const {
        return mOwner == other.mOwner && mMember == other.mMember && mClosure == other.mClosure;
    }

private:
    template <class F>
    static void Invoke(F&& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<F, Args...>) {
            function(args...);
        } else {
            function();
        }
    }

    Handle<Trackable> mOwner;
    void (*mCall)(const Callback&, Trackable&, Args...) = nullptr;
    std::array<uintptr_t, 2> mMember{};
    std::shared_ptr<void> mClosure;
};

}  // namespace vorn
