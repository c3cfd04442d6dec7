#pragma once
#include <memory>

namespace vorn::Vexl {

/// Whatever a native library may call back.
class NativeTarget {
public:
    virtual ~NativeTarget() = default;
};

/// Native code cannot hold the game's objects, so it is given small numbers for them. Handle 0 means none.
/// Any thread may use it.
class ObjectStore {
public:
    using Object = std::shared_ptr<NativeTarget>;

    /// Empties the store, which then has the handles 1 to `maxObjects`.
    static void Init(int maxObjects);

    /// A new handle, the one freed last. Throws `std::out_of_range`, and changes nothing, when all are in use.
    static int Store(Object object);
    /// Stores a listener that outlives its use by the libraries, without owning it.
    static int Lend(NativeTarget& listener) { return Store(Object(Object(), &listener)); }
    /// The handle under which the object is kept already, or else a new one.
    static int GetHandle(const Object& object);

    /// Null for a handle that is free or out of range.
    static Object Get(int handle);
    /// Frees the handle, if it is in use, and returns its object.
    static Object Remove(int handle);
};

}  // namespace vorn::Vexl
