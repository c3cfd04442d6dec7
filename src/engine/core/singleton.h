#pragma once
#include <memory>
#include <typeinfo>
#include <utility>

namespace vorn {

/// Destroys every `Singleton` and resets every `PerRun`, newest first, so that another game can start.
void ResetSingletons();

namespace detail {
void AtReset(void (*reset)(void*), void* subject);
void LogSingletonFailure(const std::type_info& type);
}  // namespace detail

/// The one instance of T, made on first use. T hides its constructor and befriends `Singleton<T>`. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!sInstance) Create();
        return *sInstance;
    }

    /// For destructors, which must not bring back a service that has already gone.
    static T* Existing() { return sInstance.get(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void Create() {
        try {
            // An abstract T chooses its own kind.
            if constexpr (requires { T::CreateInstance(); }) {
                sInstance = T::CreateInstance();
            } else {
                sInstance = std::unique_ptr<T>(new T);  // make_unique cannot reach a hidden constructor
            }
        } catch (...) {
            detail::LogSingletonFailure(typeid(T));
            throw;
        }
        detail::AtReset([](void*) { sInstance.reset(); }, nullptr);
    }

    static inline std::unique_ptr<T> sInstance;
};

/// A class-wide value that is `T{}` again after `ResetSingletons`: `static inline PerRun<bool> bLock;`, `*bLock =
/// true`.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!std::exchange(mUsed, true)) detail::AtReset(&Reset, this);
        return mValue;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* self) {
        auto& value = *static_cast<PerRun*>(self);
        std::destroy_at(&value.mValue);
        std::construct_at(&value.mValue);
        value.mUsed = false;
    }

    T mValue{};
    bool mUsed = false;
};

}  // namespace vorn
