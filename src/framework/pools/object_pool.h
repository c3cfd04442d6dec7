#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/pools/disposable.h"

namespace vorn {

/// Keeps plain objects for another use, last in, first out. An object is either out, with whoever holds its
/// pointer, or in the pool; so it cannot be released twice.
template <class T>
class ObjectPool : public Disposable {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(
        std::function<std::unique_ptr<T>()> onCreate = [] { return std::make_unique<T>(); }, Hook onGet = {},
        Hook onRelease = {})
        : mOnCreate(std::move(onCreate)), mOnGet(std::move(onGet)), mOnRelease(std::move(onRelease)) {}

    std::unique_ptr<T> Get() {
        if (mStack.empty()) mStack.push_back(mOnCreate());
        std::unique_ptr<T> element = std::move(mStack.back());
        mStack.pop_back();
        if (mOnGet) mOnGet(*element);
        return element;
    }

    /// Null is ignored.
    void Release(std::unique_ptr<T> element) {
        if (!element) return;
        if (mOnRelease) mOnRelease(*element);
        mStack.push_back(std::move(element));
    }

private:
    void DisposeManagedObjects() override { mStack.clear(); }

    std::vector<std::unique_ptr<T>> mStack;
    std::function<std::unique_ptr<T>()> mOnCreate;
    Hook mOnGet;
    Hook mOnRelease;
};

}  // namespace vorn
