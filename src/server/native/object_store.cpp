/*
 * Maps small integers to shared objects, with a vector indexed by handle and a stack of the free
 * ones. `Store` and `Remove` move a handle between the two under one mutex, so it is never both
 * free and in use. Until `Init` has run there are no handles to give.
 */
#include "server/native/object_store.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorn::Vexl {
namespace {

// Recursive, because `GetHandle` calls `Store` and `Remove` calls `Get` with the lock held.
std::recursive_mutex sMutex;
std::vector<ObjectStore::Object> sObjects;  // by handle
std::vector<int> sFreeHandles;              // a stack

}  // namespace

void ObjectStore::Init(int maxObjects) {
    const std::scoped_lock lock(sMutex);
    // Slot 0 stays null. `Init(3)` makes four slots and the stack 3, 2, 1, so handle 1 goes out
    // first.
    sObjects.assign(maxObjects + 1, nullptr);
    sFreeHandles.clear();
    for (int handle = maxObjects; handle > 0; --handle) sFreeHandles.push_back(handle);
}

int ObjectStore::Store(Object object) {
    if (!object) return 0;
    const std::scoped_lock lock(sMutex);
    if (sFreeHandles.empty()) throw std::out_of_range("every native handle is in use");
    const int handle = sFreeHandles.back();
    sFreeHandles.pop_back();
    sObjects[handle] = std::move(object);
    return handle;
}

int ObjectStore::GetHandle(const Object& object) {
    if (!object) return 0;
    const std::scoped_lock lock(sMutex);
    // Null was turned away above, or it would match slot 0.
    const auto kept = std::ranges::find(sObjects, object);
    return kept == sObjects.end() ? Store(object) : static_cast<int>(kept - sObjects.begin());
}

ObjectStore::Object ObjectStore::Get(int handle) {
    const std::scoped_lock lock(sMutex);
    return handle > 0 && handle < std::ssize(sObjects) ? sObjects[handle] : nullptr;
}

ObjectStore::Object ObjectStore::Remove(int handle) {
    const std::scoped_lock lock(sMutex);
    // A second removal must not push the handle again, or two objects would get it.
    if (!Get(handle)) return nullptr;
    sFreeHandles.push_back(handle);
    return std::exchange(sObjects[handle], nullptr);
}

}  // namespace vorn::Vexl
