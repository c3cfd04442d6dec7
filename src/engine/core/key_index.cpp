/*
 * Finds the place of a key among an object's members, or appends the key with a null value. Fewer
 * than sixteen members are searched directly; from then on a hash table with linear probing holds
 * places and hashes, while the names stay in the members. An index belongs to one member list.
 */
#include "engine/core/key_index.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

namespace vorn {

// The JSON builder casts an object to JsonMembers, which holds only while the library's type
// derives from it.
static_assert(std::is_base_of_v<JsonMembers, Json::object_t>);

size_t KeyIndex::Place(JsonMembers& members, std::string& name) {
    if (mSlots.empty() && members.size() < kSearchedInPlace) {
        const auto found = std::ranges::find(members, name, &JsonMembers::value_type::first);
        if (found != members.end()) return static_cast<size_t>(found - members.begin());
        members.emplace_back(std::move(name), nullptr);
        return members.size() - 1;
    }
    if (mSlots.empty()) Index(members);
    const size_t hash = std::hash<std::string_view>()(name);
    size_t at = hash & (mSlots.size() - 1);
    for (; mSlots[at].place != kEmpty; at = (at + 1) & (mSlots.size() - 1)) {
        const Slot& slot = mSlots[at];
        if (slot.hash == hash && members[slot.place].first == name) return slot.place;
    }
    // Taken before the append, the size is the new member's place.
    mSlots[at] = {members.size(), hash};
    members.emplace_back(std::move(name), nullptr);
    // Never more than half full, so that a search ends soon.
    if (members.size() * 2 > mSlots.size()) Grow();
    return members.size() - 1;
}

void KeyIndex::Index(const JsonMembers& members) {
    // A power of two lets a mask pick the slot. Sixteen members get 64 slots; the 33rd key makes
    // Grow double them.
    mSlots.assign(std::bit_ceil(members.size() * 4), Slot{});
    for (size_t place = 0; place < members.size(); ++place) {
        Put({place, std::hash<std::string_view>()(members[place].first)});
    }
}

void KeyIndex::Grow() {
    std::vector<Slot> slots = std::exchange(mSlots, std::vector<Slot>(mSlots.size() * 2));
    for (const Slot& slot : slots) {
        if (slot.place != kEmpty) Put(slot);
    }
}

// Compares no names: the key must not be in the table yet, and a slot must be free.
void KeyIndex::Put(const Slot& slot) {
    size_t at = slot.hash & (mSlots.size() - 1);
    while (mSlots[at].place != kEmpty) at = (at + 1) & (mSlots.size() - 1);
    mSlots[at] = slot;
}

}  // namespace vorn
