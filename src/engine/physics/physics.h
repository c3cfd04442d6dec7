#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace vorn {

/// A `Contact` (point, normal, distance) with what was met.
struct CastHit : Contact {
    /// The distance as a share of the sweep's.
    float fraction = 0;
    Collider* collider = nullptr;
};

/// Answers what a circle meets among the running colliders. Nothing is simulated. Everything is in design units in
/// the scene's frame, and no query allocates.
class Physics : public Singleton<Physics> {
public:
    /// Fills `hits` with the nearest colliders on the circle's way, nearest first and by instance id among equals,
    /// and answers how many. A collider that the circle starts in is met at distance 0, with the normal of the
    /// shortest way out; one that it only touches at the start is met only when it moves into it.
    int CircleCast(const Sweep& sweep, LayerMask layers, std::span<CastHit> hits) {
        return Cast(sweep, layers, hits, 0, nullptr);
    }

    /// The beginning of the same answer, for less work: it ends `margin` beyond the nearest hit that
    /// `accept(const CastHit&)` is true for. Hits are offered in no particular order.
    template <class Accept>
    int CircleCast(const Sweep& sweep, LayerMask layers, std::span<CastHit> hits, float margin, const Accept& accept) {
        return Cast(sweep, layers, hits, margin, std::cref(accept));  // a wrapped reference is stored in place
    }

    /// Fills `found` with the colliders that a circle reaches into, lowest instance id first, and answers how many.
    int OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Collider*> found);

private:
    friend Singleton;
    friend Collider;
    Physics() = default;

    struct Body {
        Collider* collider;
        Convex shape;
        bool stale = true;
    };

    /// A body whose bounds the circle enters after `distance`.
    struct Candidate {
        float distance;
        const Body* body;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);
    void Refresh();

    int Cast(const Sweep& sweep, LayerMask layers, std::span<CastHit> hits, float margin,
             const std::function<bool(const CastHit&)>& accept);
    void FindCandidates(const Sweep& sweep, LayerMask layers);

    // For a hundred or so bodies, a pass over their bounds, packed side by side, is too quick to be worth a tree.
    std::vector<Body> mBodies;
    std::vector<Rect> mBounds;
    std::vector<Candidate> mCandidates;
    bool mAnyStale = false;
};

}  // namespace vorn
