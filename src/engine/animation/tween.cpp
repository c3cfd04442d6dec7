/*
 * Runs value changes as routines that step once a frame, and keeps the ones acting on a node in a
 * `Running` component there. Each public motion reads the node's present value, hands `Start` a
 * setter, and stores the resulting task in the slot for its kind after the old one is stopped.
 * `Value` uses no slot, so the caller alone holds its task. A shake is a `Value` run along a list
 * of turning points, kept in the position slot.
 */
#include "engine/animation/tween.h"

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/widget.h"

namespace vorn::Tween {
namespace {

/// The tweens that are running on a node, one of each kind.
struct Running : Component {
    void StopMoving() {
        // The test must come before the stop. A shake that ended by itself is already at rest, and
        // the node may have been moved since, so only a running one is put back.
        if (position.IsRunning() && shakenFrom) GetNode().SetPosition(*shakenFrom);
        shakenFrom.reset();
        position.Stop();
    }

    Task position;
    Task scale;
    Task alpha;
    std::optional<Vec2> shakenFrom;
};

// Takes its arguments by value because the coroutine outlives the call; references could dangle
// after the first wait.
Routine Run(float seconds, std::function<void(float)> apply, Options options) {
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The final step passes exactly 1 instead of a rounded quotient. This also covers a
        // duration of 0, which arrives on the first frame without dividing.
        apply(elapsed < seconds ? Eased(options.ease, elapsed / seconds) : 1);
    } while (elapsed < seconds);
    // Comes last, as the callback may destroy the node that `apply` works on.
    options.done();
}

template <class T, class F>
Task Start(Trackable& owner, T from, T to, float seconds, F apply, Options options) {
    const auto step = [=](float part) { apply(Mix(from, to, part)); };
    return StartRoutine(owner, Run(seconds, step, std::move(options)));
}

Task Replace(Task& running, Task next) {
    running.Stop();
    return running = next;
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec2> Jolts(int count, float strength, float randomness) {
    Random& random = Random::Cosmetic();
    std::vector<Vec2> jolts{Vec2(0)};
    float degrees = random.Range(0, 360);
    for (int i = 0; i < count; ++i) {
        degrees += 180 + random.Range(-randomness, randomness);
        // Reach shrinks evenly: 5 jolts of strength 10 go 10, 8, 6, 4, 2.
        const float reach = strength * static_cast<float>(count - i) / static_cast<float>(count);
        jolts.push_back(reach * UnitAt(degrees));
    }
    jolts.emplace_back(0);
    return jolts;
}

}  // namespace

Task Value(Trackable& owner, float from, float to, float seconds, std::function<void(float)> apply, Options options) {
    return Start(owner, from, to, seconds, std::move(apply), std::move(options));
}

Task Position(Node& node, Vec2 to, float seconds, Options options) {
    auto& running = node.GetOrAdd<Running>();
    // Must precede the reading of the start position, or a tween that interrupts a shake would set
    // out from a jolted spot.
    running.StopMoving();
    const auto apply = [&node, snap = options.snap](Vec2 position) {
        node.SetPosition(snap ? glm::round(position) : position);
    };
    return running.position = Start(node, node.Position(), to, seconds, apply, std::move(options));
}

Task WorldPosition(Node& node, Vec2 to, float seconds, Options options) {
    auto& running = node.GetOrAdd<Running>();
    running.StopMoving();
    const auto apply = [&node](Vec2 position) { node.SetWorldPosition(position); };
    return running.position = Start(node, node.WorldPosition(), to, seconds, apply, std::move(options));
}

Task Scale(Node& node, Vec2 to, float seconds, Options options) {
    const auto apply = [&node](Vec2 scale) { node.SetScale(scale); };
    return Replace(node.GetOrAdd<Running>().scale, Start(node, node.Scale(), to, seconds, apply, std::move(options)));
}

Task Alpha(Node& node, float to, float seconds, Options options) {
    const auto apply = [&node](float alpha) { SetAlpha(node, alpha); };
    return Replace(node.GetOrAdd<Running>().alpha, Start(node, AlphaOf(node), to, seconds, apply, std::move(options)));
}

Task Shake(Node& node, float seconds, float strength, int vibrato, float randomness) {
    auto& running = node.GetOrAdd<Running>();
    running.StopMoving();
    running.shakenFrom = node.Position();

    // At least one jolt, however short the shake. Half a second at 10 a second gives 5, hence 7
    // points with both rests and 6 stretches between them.
    const int count = std::max(1, static_cast<int>(seconds * static_cast<float>(vibrato)));
    const auto apply = [&node, rest = node.Position(), jolts = Jolts(count, strength, randomness)](float step) {
        // The whole part of `step` picks the stretch and the fraction the place in it: 2.5 is 0.75
        // of the way from point 2 to point 3 after easing. The final step equals the number of
        // stretches, so the cap keeps `last + 1` inside the list and ends at rest.
        const size_t last = std::min(static_cast<size_t>(step), jolts.size() - 2);
        const float part = Eased(Ease::Out, step - static_cast<float>(last));
        node.SetPosition(rest + Mix(jolts[last], jolts[last + 1], part));
    };
    // Linear, so that each stretch gets equal time; the easing is done within each one.
    return running.position = Value(node, 0, static_cast<float>(count + 1), seconds, apply, {.ease = Ease::Linear});
}

void Stop(Node& node) {
    auto* running = node.Get<Running>();
    if (!running) return;
    running->StopMoving();
    running->scale.Stop();
    running->alpha.Stop();
}

}  // namespace vorn::Tween
