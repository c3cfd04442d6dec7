/*
 * Gives each new Trackable a slot, the last one freed if there is one, and a copy of that slot's
 * current generation.
 */
#include "engine/core/handle.h"

namespace vorn {
namespace {

constinit std::vector<uint32_t> sFreeSlots;

}  // namespace

constinit std::vector<uint32_t> Trackable::sGenerations;

Trackable::Trackable() {
    if (sFreeSlots.empty()) {
        mSlot = static_cast<uint32_t>(sGenerations.size());
        sGenerations.push_back(0);
    } else {
        mSlot = sFreeSlots.back();
        sFreeSlots.pop_back();
    }
    mGeneration = sGenerations[mSlot];
}

size_t Trackable::LiveCount() {
    return sGenerations.size() - sFreeSlots.size();
}

void Trackable::Expire() {
    if (!IsAlive()) return;
    // The slot's next object starts with the raised generation, so it differs from this one.
    ++sGenerations[mSlot];
    sFreeSlots.push_back(mSlot);
    mSlot = kNoSlot;
}

}  // namespace vorn
