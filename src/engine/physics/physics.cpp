/*
 * Answers circle casts and overlap queries over a flat list of colliders. `mBodies` and `mBounds`
 * run in parallel, and each collider knows its index in them. A query first refreshes the stale
 * shapes, then FindCandidates sifts by bounds and layer, and only what is left gets the exact
 * test. Results go sorted into the caller's span, which also limits their number.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace vorn {
namespace {

/// Added to bounds, so that rounding never hides a contact.
constexpr float kBoundsMargin = 0.1f;

/// Keeps the least `items.size()` of everything it is given, in order. Answers the new count.
template <class T, class Key>
int InsertSorted(std::span<T> items, int count, const T& item, Key key) {
    // Shifts larger items up, and one pushed past the end is lost: 4 into a full 2, 5, 9 gives 2,
    // 4, 5. An item larger than all of a full span is dropped.
    int place = count;
    for (; place > 0 && key(item) < key(items[place - 1]); --place) {
        if (place < std::ssize(items)) items[place] = items[place - 1];
    }
    if (place < std::ssize(items)) items[place] = item;
    return std::min(count + 1, static_cast<int>(items.size()));
}

// The id settles equal distances, so that the order does not depend on the list, which Remove
// shuffles.
auto CastOrder(const CastHit& hit) {
    return std::pair(hit.distance, hit.collider->InstanceId());
}

/// Huge rather than infinite along an axis, for zero times infinity is no number.
float Inverse(float value) {
    constexpr float kTiny = 1e-20f;
    return 1 / (std::abs(value) < kTiny ? kTiny : value);
}

}  // namespace

void Physics::Add(Collider& collider) {
    collider.mIndex = static_cast<int>(mBodies.size());
    mBodies.push_back({&collider});
    mBounds.emplace_back();
    // There are never more candidates than bodies, so with this room a query need not allocate.
    mCandidates.reserve(mBodies.capacity());
    mAnyStale = true;
}

void Physics::Remove(Collider& collider) {
    const int index = collider.mIndex;
    // The last entry fills the gap, which keeps both lists dense without shifting the rest.
    mBodies[index] = mBodies.back();
    mBounds[index] = mBounds.back();
    mBodies[index].collider->mIndex = index;
    mBodies.pop_back();
    mBounds.pop_back();
    // Has to come last: if the collider was itself the final entry, the step above has just given
    // it its index again.
    collider.mIndex = -1;
}

void Physics::MarkStale(const Collider& collider) {
    mBodies[collider.mIndex].stale = true;
    mAnyStale = true;
}

void Physics::Refresh() {
    if (!std::exchange(mAnyStale, false)) return;
    for (size_t i = 0; i < mBodies.size(); ++i) {
        Body& body = mBodies[i];
        if (!std::exchange(body.stale, false)) continue;
        body.shape = body.collider->WorldShape();
        mBounds[i] = body.shape.Bounds();
    }
}

void Physics::FindCandidates(const Sweep& sweep, LayerMask layers) {
    Refresh();
    mCandidates.clear();
    const Vec2 inverse(Inverse(sweep.direction.x), Inverse(sweep.direction.y));
    const float reach = sweep.radius + kBoundsMargin;
    const Vec2 front = sweep.origin + reach;
    const Vec2 back = sweep.origin - reach;
    for (size_t i = 0; i < mBounds.size(); ++i) {
        // Distances along the sweep at which the circle's centre enters and leaves the bounds,
        // grown by `reach`, on each axis. With origin 0, direction (1, 0) and reach 1.1, bounds
        // from 10 to 20 in x give 8.9 and 21.1.
        const Vec2 toMin = (mBounds[i].min - front) * inverse;
        const Vec2 toMax = (mBounds[i].max - back) * inverse;
        const float enter = std::max(std::max(std::min(toMin.x, toMax.x), std::min(toMin.y, toMax.y)), 0.f);
        const float leave = std::min(std::min(std::max(toMin.x, toMax.x), std::max(toMin.y, toMax.y)), sweep.distance);
        if (enter > leave) continue;
        const Body& body = mBodies[i];
        if (body.shape.count > 0 && layers.Has(body.collider->GetNode().GetLayer())) {
            mCandidates.push_back({enter, &body});
        }
    }
}

int Physics::Cast(const Sweep& sweep, LayerMask layers, std::span<CastHit> hits, float margin,
                  const std::function<bool(const CastHit&)>& accept) {
    FindCandidates(sweep, layers);
    // The distance to the bounds is a lower limit for the contact, so in this order the loop can
    // stop at the first candidate past `limit`.
    std::ranges::sort(mCandidates, {}, &Candidate::distance);

    int count = 0;
    float limit = sweep.distance;
    for (const auto& [distance, body] : mCandidates) {
        if (distance > limit) break;
        const std::optional<Contact> contact = FirstContact(body->shape, sweep, distance);
        if (!contact) continue;
        // The fraction is 0 for a contact at the start, which also keeps a sweep of no length from
        // dividing by zero.
        const CastHit hit{*contact, contact->distance > 0 ? contact->distance / sweep.distance : 0, body->collider};
        count = InsertSorted(hits, count, hit, CastOrder);
        // An accepted hit at 10 with a margin of 0.5 ends the search at 10.5. Hits come here in
        // order of their bounds, so farther ones may already be stored; they are trimmed after the
        // loop.
        if (accept && accept(hit)) limit = std::min(limit, hit.distance + margin);
    }
    while (count > 0 && hits[count - 1].distance > limit) --count;
    return count;
}

int Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Collider*> found) {
    // With no distance to go the direction does not matter, and the bounds test passes just what
    // surrounds the start.
    FindCandidates({.origin = centre, .radius = radius, .direction = {1, 0}, .distance = 0}, layers);
    int count = 0;
    for (const Candidate& candidate : mCandidates) {
        if (!Overlaps(candidate.body->shape, centre, radius)) continue;
        count = InsertSorted(found, count, candidate.body->collider, std::mem_fn(&Collider::InstanceId));
    }
    return count;
}

}  // namespace vorn
