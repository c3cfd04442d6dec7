/// Where each key of an object that is being read stands among its members, in time that stays short however many
/// keys the object has.
#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json_reader.h"

namespace vorn {

/// The members of an object, in the order in which its type keeps them.
using JsonMembers = std::vector<std::pair<const std::string, Json>>;

/// The places of an object's keys. A small object is searched as it is; a larger one gets an index, open addressing
/// over the hashes of its keys, which stays small and near at hand: one of the library's maps costs a node a key.
class KeyIndex {
public:
    /// The place of `name` among `members`, added at their end when it is new. The members are changed only here.
    size_t Place(JsonMembers& members, std::string& name);

private:
    static constexpr size_t kSearchedInPlace = 16;
    static constexpr size_t kEmpty = std::numeric_limits<size_t>::max();

    struct Slot {
        size_t place = kEmpty;
        size_t hash = 0;
    };

    void Index(const JsonMembers& members);
    void Grow();
    void Put(const Slot& slot);

    std::vector<Slot> mSlots;
};

}  // namespace vorn
