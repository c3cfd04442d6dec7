#pragma once
#include <array>
#include <optional>

#include "engine/core/math.h"

namespace vorn {

/// A circle that moves along a straight line.
struct Sweep {
    Vec2 origin{};
    float radius = 0;
    /// Of length 1.
    Vec2 direction{};
    float distance = 0;
};

/// Where a moving circle meets a shape.
struct Contact {
    /// On the shape's surface.
    Vec2 point{};
    /// Of length 1, out of the shape.
    Vec2 normal{};
    /// How far the circle's centre has come.
    float distance = 0;
};

/// A convex polygon, or a circle as one point with a radius, in the scene's space.
struct Convex {
    static constexpr int kMaxPoints = 8;

    /// In order around the outline, either way round.
    std::array<Vec2, kMaxPoints> points{};
    int count = 0;
    float radius = 0;

    Rect Bounds() const;
};

/// Whether a circle reaches into the shape. Merely touching it is not enough.
bool Overlaps(const Convex& shape, Vec2 centre, float radius);

/// The contact, at distance 0, of a circle that starts inside the shape, or touches it and moves into it.
/// `skip` is a distance that the circle is known to travel freely; it spares work and rounding.
std::optional<Contact> FirstContact(const Convex& shape, const Sweep& sweep, float skip);

}  // namespace vorn
