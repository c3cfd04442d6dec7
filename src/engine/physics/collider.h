#pragma once
#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/component.h"

namespace vorn {

/// A shape that `Physics` finds on its node's layer while the component is running. It follows the node's transform.
/// Template field of every kind: "offset".
class Collider : public Component {
public:
    /// Counts up from 1 in the order that colliders are made, and is never used again in a run.
    int InstanceId() const { return mId; }

    /// Whatever the game wants to get back from a hit; the engine does not look at it.
    void* UserData() const { return mUserData; }
    void SetUserData(void* data) { mUserData = data; }

    /// The shape's centre in the node's frame.
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset) { Change(mOffset, offset); }

    void Read(Fields& fields) override;

protected:
    Collider();

    template <class T>
    void Change(T& part, T value) {
        part = std::move(value);
        OnMoved();
    }

private:
    friend class Physics;

    /// In the node's frame, about the offset.
    virtual Convex LocalShape() const = 0;
    Convex WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    int mId;
    void* mUserData = nullptr;
    Vec2 mOffset{0};
    /// The place in the list of `Physics`, while running.
    int mIndex = -1;
};

/// Template field: "size".
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(100)) : mSize(size) {}

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size) { Change(mSize, size); }

    void Read(Fields& fields) override;

private:
    Convex LocalShape() const override;

    Vec2 mSize;
};

/// A convex outline of up to eight points, in order either way round. Without points it meets nothing.
/// Template field: "points".
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) { SetPoints(std::move(points)); }

    const std::vector<Vec2>& Points() const { return mPoints; }
    /// Throws `std::length_error` for too many.
    void SetPoints(std::vector<Vec2> points);

    void Read(Fields& fields) override;

private:
    Convex LocalShape() const override;

    std::vector<Vec2> mPoints;
};

/// Under uneven scale it stays round, and follows the larger factor. Template field: "radius".
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 50) : mRadius(radius) {}

    float Radius() const { return mRadius; }
    void SetRadius(float radius) { Change(mRadius, radius); }

    void Read(Fields& fields) override;

private:
    Convex LocalShape() const override { return {.count = 1, .radius = mRadius}; }

    float mRadius;
};

}  // namespace vorn
