#pragma once
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace vorn {

/// How stars, coins or icons fly to a counter.
struct Flight {
    /// For each one's way.
    float seconds = 0.2f;
    /// From one's start to the next's.
    float interval = 0.2f;
    /// Hidden as it lands and put back for another flight; otherwise it stays in sight where it landed.
    bool returns = true;
    Callback<> onLeave;
    Callback<> onLand;
};

/// Sends the nodes to `target` one after another. Each is hidden as it lands, and put back for another flight,
/// unless the flight says otherwise.
/// The routine ends one interval after the last has left, which may be before it lands:
/// `co_await FlyToTarget(stars, chest, {.seconds = 0.4f, .onLand = {this, &Page::OnStarLanded}})`.
/// The nodes must last as long as the routine's owner.
Routine FlyToTarget(std::vector<Node*> flyers, const Node* target, Flight flight);

}  // namespace vorn
