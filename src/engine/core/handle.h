#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

/// Something that a `Handle` can point at, and so something that can own callbacks and routines. Main thread only.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    /// False once the object is out of play, although its memory may last to the end of the frame.
    bool IsAlive() const { return mSlot != kNoSlot; }

    static size_t LiveCount();

protected:
    /// Empties every handle to this object, ahead of its destruction.
    void Expire();

private:
    template <class>
    friend class Handle;

    static constexpr uint32_t kNoSlot = UINT32_MAX;
    /// A slot's generation moves on when its object expires, which is how old handles notice.
    static std::vector<uint32_t> sGenerations;

    uint32_t mSlot = kNoSlot;
    uint32_t mGeneration = 0;
};

/// A weak pointer that costs no allocation and no counting: it reads as null once its object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* object) {
        const Trackable* tracked = object;
        if (!tracked || !tracked->IsAlive()) return;
        mObject = object;
        mSlot = tracked->mSlot;
        mGeneration = tracked->mGeneration;
    }

    T* Get() const { return mObject && Trackable::sGenerations[mSlot] == mGeneration ? mObject : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    T* mObject = nullptr;
    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

}  // namespace vorn
