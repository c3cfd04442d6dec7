#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "framework/pools/object_pool.h"
#include "gameplay/objects/scene_object.h"

namespace vorn {

class Grid;
class Road;
class Way;

/// Gives a road back to the pool that it came from, where its lists keep their room.
struct RoadRecycler {
    ObjectPool<Road>* pool = nullptr;
    void operator()(Road* road) const;
};

using RoadPtr = std::unique_ptr<Road, RoadRecycler>;

/// One straight stretch of a ball's path, with what it meets at the end. Positions are the ball's centre, in the
/// scene's frame. A road is a child of the slot that it ends at, and the parent of the balls that run on it.
class Road final : public SceneObject {
public:
    void Init(Vec2 beg, Vec2 dir, float dist, Vec2 normal, Collider* collider);
    void Init(Vec2 beg, Vec2 end, Vec2 normal, Collider* collider);
    void Fini() override;

    Vec2 beg() const { return mBeg; }
    Vec2 end() const { return mEnd; }
    Vec2 dir() const { return mDir; }
    float dist() const { return mDist; }
    /// Of the surface at the end; blended when several are touched.
    Vec2 normal() const { return mNormal; }
    /// Null when the road met nothing.
    Collider* collider() const { return mCollider; }

    /// The slot of the cell at the end.
    Grid* secondGrid() const { return mSecondGrid; }
    void ChangeGrid(Grid* grid);

    Way* way() const { return mWay; }
    /// The road after this one in its way, once it has been found.
    Road* next() const { return mNext; }

    /// What the next cast, from this road's end, must not meet.
    std::span<Collider* const> ignores() const { return mIgnoreList; }
    bool IsIgnore(const Collider* collider) const;
    void AddIgnore(Collider* collider);
    void MergeIgnore(const Road& road);
    /// Remembers what the cast that found this road ignored, so that it can be repeated.
    void KeepStartIgnores(const Road& lastRoad) { mStartIgnores = lastRoad.mIgnoreList; }

    /// The contacts at the end, nearest first, when there were several.
    std::span<const CastHit> hits() const { return mHitList; }
    void AddHit(const CastHit& hit) { mHitList.push_back(hit); }
    void DelHit(const Collider* collider);

    /// Becomes a road without length at the start of `road`, from which that road can be found again.
    void DummyDist0(const Road& road);
    /// Grows by a road that goes straight on from this one's end.
    void Merge(const Road& road);
    /// Takes the end of a road that was found again from this one's start.
    void Replace(const Road& road);

    using SceneObject::Notify;
    void Notify(SceneEvt evt) override;

    std::string ToString() const;

private:
    friend class Way;

    void OnCellDie();

    Vec2 mBeg{0};
    Vec2 mEnd{0};
    Vec2 mDir{0};
    float mDist = 0;
    Vec2 mNormal{0};
    Collider* mCollider = nullptr;
    Grid* mSecondGrid = nullptr;
    Way* mWay = nullptr;
    Road* mNext = nullptr;
    std::vector<Collider*> mIgnoreList;
    std::vector<Collider*> mStartIgnores;
    std::vector<CastHit> mHitList;
};

}  // namespace vorn
