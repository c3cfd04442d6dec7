/*
 * Launches one tween for each node, reading the target's place at each start, so flights overlap
 * when `seconds` exceeds `interval`.
 */
#include "ui/widgets/fly_to_target.h"

#include "engine/animation/tween.h"

namespace vorn {
namespace {

void Launch(Node& flyer, Vec2 destination, const Flight& flight) {
    // The start is captured before the tween moves the node, in the same local space that
    // `SetPosition` takes.
    const auto land = [&flyer, start = flyer.Position(), returns = flight.returns, onLand = flight.onLand] {
        if (returns) {
            flyer.SetActive(false);
            flyer.SetPosition(start);
        }
        onLand();
    };
    Tween::WorldPosition(flyer, destination, flight.seconds, {.ease = Ease::In, .done = {&flyer, land}});
}

}  // namespace

Routine FlyToTarget(std::vector<Node*> flyers, const Node* target, Flight flight) {
    for (Node* flyer : flyers) {
        Launch(*flyer, target->WorldPosition(), flight);
        flight.onLeave();
        co_await Wait(flight.interval);
    }
}

}  // namespace vorn
