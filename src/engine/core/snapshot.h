#pragma once
#include <vector>

namespace vorn {

/// A list of listeners as it stood when a delivery began, so that they may change or destroy the list meanwhile.
/// All snapshots of a type share one stack, which makes a delivery free of allocation. Main thread only.
template <class T>
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() { sStack.resize(mFirst); }

    void Add(const T& item) { sStack.push_back(item); }

    template <class F>
    void ForEach(F&& visit) {
        for (size_t i = mFirst, end = sStack.size(); i < end; ++i) {
            T item = std::move(sStack[i]);  // a nested delivery may move the stack
            visit(item);
        }
    }

private:
    static inline std::vector<T> sStack;
    size_t mFirst = sStack.size();
};

}  // namespace vorn
