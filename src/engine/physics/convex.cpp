#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

namespace vorn {
namespace {

/// A circle this close to a surface touches it. A cast ends well within this, so the next one, which leaves
/// from there, does not take the same surface for an overlap.
constexpr float kTouch = 0.02f;

/// The shape as Box2D takes it, seen from `centre`: small coordinates keep its rounding small.
class Proxies {
public:
    Proxies(const Convex& shape, Vec2 centre) : mCount(shape.count) {
        for (int i = 0; i < mCount; ++i) mPoints[i].Set(shape.points[i].x - centre.x, shape.points[i].y - centre.y);
    }

    template <class Input>
    Input Between(float shapeRadius, float circleRadius) const {
        Input input;
        input.proxyA.Set(mPoints.data(), mCount, shapeRadius);
        input.proxyB.Set(&b2Vec2_zero, 1, circleRadius);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        return input;
    }

private:
    std::array<b2Vec2, Convex::kMaxPoints> mPoints;
    int mCount;
};

/// From the nearest point of the shape, without its radius, to `point`; about zero for a point inside.
Vec2 OffsetFrom(const Convex& shape, Vec2 point) {
    const Proxies proxies(shape, point);
    auto input = proxies.Between<b2DistanceInput>(0, 0);
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.pointB.x - output.pointA.x, output.pointB.y - output.pointA.y};
}

/// The shortest way out for a point inside. The very centre of a circle has none, and is left backwards.
Contact WayOut(const Convex& shape, const Sweep& sweep) {
    Contact contact{sweep.origin - sweep.direction * shape.radius, -sweep.direction};
    if (shape.count < 3) return contact;

    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 corner = shape.points[i];
        const Vec2 edge = shape.points[(i + 1) % shape.count] - corner;
        if (edge == Vec2{}) continue;
        Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
        if (glm::dot(normal, shape.points[(i + 2) % shape.count] - corner) > 0) normal = -normal;
        const float depth = glm::dot(normal, corner - sweep.origin);
        if (depth < least) {
            least = depth;
            contact = {sweep.origin + normal * depth, normal};
        }
    }
    return contact;
}

/// The circle must be clear of the shape after `skip`.
std::optional<Contact> Cast(const Convex& shape, const Sweep& sweep, float skip) {
    const float rest = sweep.distance - skip;
    const Proxies proxies(shape, sweep.origin + sweep.direction * skip);
    auto input = proxies.Between<b2ShapeCastInput>(shape.radius, sweep.radius);
    input.translationB.Set(sweep.direction.x * rest, sweep.direction.y * rest);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return std::nullopt;

    const float distance = skip + output.lambda * rest;
    const Vec2 normal(output.normal.x, output.normal.y);
    return Contact{sweep.origin + sweep.direction * distance - normal * sweep.radius, normal, distance};
}

}  // namespace

Rect Convex::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i) bounds = bounds.Union({points[i], points[i]});
    return {bounds.min - radius, bounds.max + radius};
}

bool Overlaps(const Convex& shape, Vec2 centre, float radius) {
    return glm::length(OffsetFrom(shape, centre)) < std::max(shape.radius + radius - kTouch, kTouch);
}

std::optional<Contact> FirstContact(const Convex& shape, const Sweep& sweep, float skip) {
    // Box2D reports nothing for a cast that starts in contact, so it gets a run-up, and that case is settled here.
    constexpr float kRunUp = 1;
    if (skip > kRunUp) return Cast(shape, sweep, skip - kRunUp);

    const Vec2 offset = OffsetFrom(shape, sweep.origin);
    const float apart = glm::length(offset);
    if (apart < kTouch) return WayOut(shape, sweep);

    const Vec2 normal = offset / apart;
    const float gap = apart - shape.radius - sweep.radius;
    const bool leaving = glm::dot(normal, sweep.direction) >= 0;
    if (gap >= -kTouch && leaving) return std::nullopt;
    if (gap > kTouch) return Cast(shape, sweep, 0);
    return Contact{sweep.origin - offset + normal * shape.radius, normal};
}

}  // namespace vorn
