#pragma once
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace vorn {

/// Positions and sizes are in design units, y up, unless their name says otherwise.
using Vec2 = glm::vec2;

/// The whole picture. The scene's origin is at its centre.
inline constexpr Vec2 kDesignSize{1080, 1920};

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Unlike `glm::normalize`, gives zero for zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The unit vector at an angle, counter-clockwise from the right, and the way back.
inline Vec2 UnitAt(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

inline float DegreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) / kRadiansPerDegree;
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// Maps one frame into another: where the inner frame's axes and origin lie in the outer one.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A frame scaled to nothing has no inverse; every point then maps to the origin.
    Affine Inverse() const {
        const float area = Cross(x, y);
        if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The upright box around a mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() / 2.f;
        return Rect::Around(Point(rect.Centre()), 2.f * (glm::abs(x * half.x) + glm::abs(y * half.y)));
    }
};

}  // namespace vorn
