#pragma once
#include <array>
#include <span>

#include "gameplay/paths/road.h"

namespace vorn {

class Board;
class Cell;

/// The path finder: sweeps a ball through the colliders to find the next road, and knows how a ball leaves a road's
/// end. Roads come from its pool and must not outlive it. Once the pool is warm, nothing here allocates.
class RoadMngr {
public:
    /// A ball never leaves a surface closer than this, in degrees, to its normal.
    static constexpr float minAngle = 3;

    explicit RoadMngr(Board& board) : mBoard(board) {}

    RoadPtr NewRoad();
    /// A road without length, to cast the first road of a way from. It ignores `leaving`, and whatever a ball
    /// that starts there is already inside.
    RoadPtr StartRoad(Vec2 origin, Vec2 dir, float radius, Collider* leaving);

    /// The road that goes from the end of `lastRoad` in direction `vDir`. It stops one radius short of the contact,
    /// if it is long enough for that. Where there is no way on, it has no length and no collider.
    RoadPtr Discover(const Road& lastRoad, Vec2 vDir, float radius, LayerMask layerMask);
    /// The road that a ball takes after `road`: straight through a pass cell, or else a bounce.
    RoadPtr DiscoverNextRoad(Road& road, float radius);
    /// Finds `road` again from its own start.
    void Rediscover(Road& road, float radius);
    /// Fills `way` with an aim line of `maxStep` bounces: off the walls only, or with `cellReflect` off cells too.
    void Discover(Vec2 origin, Vec2 dir, float radius, Way& way, bool cellReflect, int maxStep);

    /// What balls bounce off.
    LayerMask ballLayers() const { return mBallLayers; }
    bool IsBottomRoad(const Road& road) const;
    bool InSceneBound(Vec2 pos) const;

    /// The direction in which a ball leaves the end of a road.
    static Vec2 Bounce(const Road& road, float radius);
    static Vec2 ChoiceComplexNormal(const Road& road, float radius);
    static Vec2 ReclaimMinAngle(Vec2 baseDir, Vec2 dir);

    /// Balls go through add-ball cells and lasers; the gold aim line through scatter cells too.
    static bool IsPassTarget(const Road& road);
    static bool IsGoldPassTarget(const Road& road);
    /// Something else than a pass cell is touched at the road's end.
    static bool NeedReflect(const Road& road);
    static void IgnoreCells(Road& road);
    static void IgnoreCellsGold(Road& road);

private:
    using Hits = std::span<const CastHit>;

    Hits Cast(const Road& lastRoad, Vec2 vDir, float radius, LayerMask layerMask);
    std::span<Collider* const> Overlap(Vec2 centre, float radius, LayerMask layerMask);
    bool Qualifies(const CastHit& hit, float minRadius, const Road& lastRoad, Vec2 vDir) const;
    const CastHit& NextHit(Hits hits, float minRadius, const Road& lastRoad, Vec2 vDir) const;
    void EndAtHit(Road& road, Hits hits, const Road& lastRoad, Vec2 vDir, float radius) const;

    RoadPtr DiscoverAim(const Road& lastRoad, Vec2 vDir, float radius);
    RoadPtr DiscoverAimGlod(const Road& lastRoad, Vec2 vDir, float radius);

    Board& mBoard;
    ObjectPool<Road> mPool;
    LayerMask mBallLayers{"Cell", "Grid"};
    LayerMask mWallLayers{"Grid"};
    std::array<CastHit, 20> sHitVec;
    std::array<Collider*, 5> sOverVec{};
    /// What the start of the current cast is inside, as far as that matters.
    std::span<Collider* const> mOverlaps;
};

}  // namespace vorn
