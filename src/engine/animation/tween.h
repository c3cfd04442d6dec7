#pragma once
#include <functional>

#include "engine/animation/easing.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"

/// Motions started from code: `Tween::Position(node, {0, 80}, 0.2f, {.done = {this, &Panel::OnArrived}})`.
///
/// A tween runs in game time from the next frame on, also while its node is inactive, and ends with its node. It takes
/// the place of a running tween of the same kind on that node (both positions and the shake are one kind).
namespace vorn::Tween {

struct Options {
    Ease ease = Ease::Out;
    /// For `Position`: each step lands on whole units.
    bool snap = false;
    /// Called on arrival; not when the tween is stopped or replaced. It may destroy the node.
    Callback<> done;
};

/// Hands `apply` a value in each frame, the last of them exactly `to`. Belongs to `owner` and replaces nothing.
Task Value(Trackable& owner, float from, float to, float seconds, std::function<void(float)> apply,
           Options options = {});

Task Position(Node& node, Vec2 to, float seconds, Options options = {});
Task WorldPosition(Node& node, Vec2 to, float seconds, Options options = {});
Task Scale(Node& node, Vec2 to, float seconds, Options options = {});
/// Fades the node together with everything below it.
Task Alpha(Node& node, float to, float seconds, Options options = {});

/// Jolts the node to and fro, `vibrato` times a second and by up to `strength` design units, dying away to where it
/// stood. Each jolt is opposite to the last, give or take `randomness` degrees. A shake that replaces another comes to
/// rest at the same place.
Task Shake(Node& node, float seconds, float strength, int vibrato = 10, float randomness = 90);

/// Stops the node's tweens where they are; a shake is put back.
void Stop(Node& node);

}  // namespace vorn::Tween
