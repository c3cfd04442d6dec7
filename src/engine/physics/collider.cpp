/*
 * Turns each collider's local outline into a shape in the scene's space and keeps `Physics`
 * informed. Enabling enters it in the list there and disabling takes it out; in between, a setter
 * or a move only marks it stale, and WorldShape runs when a query needs it.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/core/singleton.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace vorn {
namespace {

// Per run, so that ids start from 1 again after a reset.
PerRun<int> sLastId;

}  // namespace

VORN_COMPONENT(BoxCollider);
VORN_COMPONENT(PolygonCollider);
VORN_COMPONENT(CircleCollider);

Collider::Collider() : mId(++*sLastId) {}

void Collider::Read(Fields& fields) {
    fields("offset", mOffset);
}

Convex Collider::WorldShape() const {
    const Affine& world = GetNode().World();
    Convex shape = LocalShape();
    for (int i = 0; i < shape.count; ++i) shape.points[i] = world.Point(shape.points[i] + mOffset);
    // The longer axis decides: scales of 2 and 3 turn a radius of 50 into 150.
    shape.radius *= std::max(glm::length(world.x), glm::length(world.y));
    return shape;
}

void Collider::OnEnable() {
    Physics::Instance().Add(*this);
}

void Collider::OnDisable() {
    // During a reset `Physics` may be gone already, and must not be made anew.
    if (Physics* physics = Physics::Existing()) physics->Remove(*this);
}

void Collider::OnMoved() {
    // The index is -1 while `Physics` does not hold the collider, and then there is no entry to
    // mark.
    if (mIndex >= 0) Physics::Instance().MarkStale(*this);
}

void BoxCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("size", mSize);
}

Convex BoxCollider::LocalShape() const {
    const Vec2 half = mSize / 2.f;
    return {.points = {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, .count = 4};
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    // LocalShape copies into a fixed array of kMaxPoints, so a longer list must not be stored.
    if (points.size() > Convex::kMaxPoints) throw std::length_error("a polygon collider has too many points");
    Change(mPoints, std::move(points));
}

void PolygonCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("points", mPoints);
    if (mPoints.size() > Convex::kMaxPoints) fields.Fail("\"points\" has too many entries");
}

Convex PolygonCollider::LocalShape() const {
    Convex shape{.count = static_cast<int>(mPoints.size())};
    std::ranges::copy(mPoints, shape.points.begin());
    return shape;
}

void CircleCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("radius", mRadius);
}

}  // namespace vorn
