/*
 * Finds a ball's path road by road: a circle is cast from the end of the last road, a hit is
 * chosen, and a road is built up to it. The next cast goes straight on through pass cells or along
 * a bounce, and ignore lists tell it what to pass by. Hits and overlaps are views into two member
 * buffers, so they must be used before the next Cast or Overlap overwrites them.
 */
#include "gameplay/paths/road_mngr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "gameplay/board/board.h"
#include "gameplay/cells/cell.h"
#include "gameplay/paths/way.h"

namespace vorn {
namespace {

using Hits = std::span<const CastHit>;

constexpr float kCastDistance = 10 * kWorldUnit;
/// How far a second contact, touched at the same moment, turns the normal towards its own.
constexpr float kBlendShare = 0.1f;
const float minAngleCos = std::cos(RoadMngr::minAngle * kRadiansPerDegree);

bool isPassCell(const Cell* cell) {
    return cell && (cell->data().relBall == BallRelType::Add || cell->data().relGrid == GridRelType::Laser);
}

bool isGoldPassCell(const Cell* cell) {
    return isPassCell(cell) || (cell && cell->data().relBall == BallRelType::Scatte);
}

const Cell* TargetCell(const Road& road) {
    return road.secondGrid() ? road.secondGrid()->cell() : nullptr;
}

void IgnorePassable(Road& road, bool (*passes)(const Cell*)) {
    // The target is handled apart from the contacts, because a road with a single contact keeps no
    // hit list. The predicate must return false for null, or a road without a slot would crash
    // here.
    if (passes(TargetCell(road))) road.AddIgnore(TargetCell(road)->collider());
    for (const CastHit& hit : road.hits()) {
        if (passes(Board::FindCell(hit.collider))) road.AddIgnore(hit.collider);
    }
}

/// Nothing lies ahead but what the ball is already touching.
bool IsPlight(Hits hits) {
    return hits.empty() || hits.back().distance == 0;
}

Vec2 ComplexNormal(Hits hits) {
    Vec2 sum(0);
    for (const CastHit& hit : hits) sum += hit.normal;
    return Normalized(sum);
}

/// The hits that count as touched together with the first.
size_t TargetCount(Hits hits, float radius, const Road& lastRoad) {
    size_t count = 1;
    for (const CastHit& hit : hits.subspan(1)) {
        if (lastRoad.IsIgnore(hit.collider)) continue;
        // The gap is measured from the first hit and not from the previous one: with a radius of
        // 0.4, hits at 2, 2.3 and 2.6 count as two.
        if (hit.distance - hits.front().distance > radius) break;
        ++count;
    }
    return count;
}

}  // namespace

RoadPtr RoadMngr::NewRoad() {
    return {mPool.Get().release(), RoadRecycler{&mPool}};
}

RoadPtr RoadMngr::StartRoad(Vec2 origin, Vec2 dir, float radius, Collider* leaving) {
    RoadPtr start = NewRoad();
    // The null collider tells Cast that the ball does not start from a surface, so it looks up
    // what the circle overlaps.
    start->Init(origin, dir, 0, Vec2(0), nullptr);
    start->AddIgnore(leaving);
    // A cast that starts inside a collider reports nothing of it, so a cell that the ball already touches is passed
    // by rather than met at once: the ball is leaving it.
    for (Collider* inside : Overlap(origin, radius, mBallLayers)) {
        if (Board::FindCell(inside)) start->AddIgnore(inside);
    }
    return start;
}

RoadPtr RoadMngr::Discover(const Road& lastRoad, Vec2 vDir, float radius, LayerMask layerMask) {
    const Hits hits = Cast(lastRoad, vDir, radius, layerMask);
    RoadPtr road = NewRoad();
    road->KeepStartIgnores(lastRoad);
    if (IsPlight(hits)) {
        // A stuck ball gets a road that keeps the old direction and goes nowhere. Having no
        // collider, it makes the next cast check the overlaps again.
        road->Init(lastRoad.end(), lastRoad.dir(), 0, ComplexNormal(hits), nullptr);
    } else {
        EndAtHit(*road, hits, lastRoad, vDir, radius);
    }
    // This is only logged; ShotWays::Append gives such a road the bottom border as its collider.
    if (!InSceneBound(road->end())) {
        Log::Error("OUT OF CHESSBOARD ({0}, {1}) {2} {3} {4}", road->end().x, road->end().y, road->dist(), hits.size(),
                   hits.empty() ? "" : hits.front().collider->GetNode().Name());
    }
    return road;
}

// Nothing further than one radius beyond the hit that will be chosen has a say, so the cast stops there.
Hits RoadMngr::Cast(const Road& lastRoad, Vec2 vDir, float radius, LayerMask layerMask) {
    mOverlaps = lastRoad.collider() ? std::span<Collider* const>() : Overlap(lastRoad.end(), radius, layerMask);
    const int nHit = Physics::Instance().CircleCast(
        {lastRoad.end(), radius, vDir, kCastDistance}, layerMask, sHitVec, radius,
        [&](const CastHit& hit) { return hit.distance > 0 && Qualifies(hit, radius, lastRoad, vDir); });
    return Hits(sHitVec).first(nHit);
}

std::span<Collider* const> RoadMngr::Overlap(Vec2 centre, float radius, LayerMask layerMask) {
    return std::span(sOverVec).first(Physics::Instance().OverlapCircle(centre, radius, layerMask, sOverVec));
}

// From a surface, the hit must be on another collider, with the ball's centre still on the board.
// From a road without a collider, an overlapped collider counts only beyond one radius: with a
// radius of 0.5 it is turned down at 0.3 and accepted at 0.8.
bool RoadMngr::Qualifies(const CastHit& hit, float minRadius, const Road& lastRoad, Vec2 vDir) const {
    if (lastRoad.IsIgnore(hit.collider)) return false;
    if (lastRoad.collider()) {
        return hit.collider != lastRoad.collider() && InSceneBound(lastRoad.end() + vDir * hit.distance);
    }
    return hit.distance > minRadius || std::ranges::find(mOverlaps, hit.collider) == mOverlaps.end();
}

// Falls back to the first hit when none qualifies, so the hits must not be empty; Discover checks
// that with IsPlight. The result refers into the span, and EndAtHit compares addresses with it.
const CastHit& RoadMngr::NextHit(Hits hits, float minRadius, const Road& lastRoad, Vec2 vDir) const {
    const auto found =
        std::ranges::find_if(hits, [&](const CastHit& hit) { return Qualifies(hit, minRadius, lastRoad, vDir); });
    return found == hits.end() ? hits.front() : *found;
}

void RoadMngr::EndAtHit(Road& road, Hits hits, const Road& lastRoad, Vec2 vDir, float radius) const {
    const CastHit& hit = NextHit(hits, radius, lastRoad, vDir);
    // With a radius of 0.5, a hit at 3 gives a length of 2.5, while one at 0.3 keeps 0.3, since
    // taking the radius off would make it negative.
    const float length = hit.distance > radius ? hit.distance - radius : hit.distance;
    road.Init(lastRoad.end(), vDir, length, hit.normal, hit.collider);
    if (const Cell* cell = Board::FindCell(hit.collider)) road.ChangeGrid(cell->grid());

    const size_t nTarget = TargetCount(hits, radius, lastRoad);
    if (nTarget < 2) return;
    // A hit before the chosen one is something that the ball is leaving. Its normal would bounce the ball inwards.
    for (const CastHit& target : hits.first(nTarget)) {
        if (&target >= &hit && !lastRoad.IsIgnore(target.collider)) road.AddHit(target);
    }
    // The blended normal needs the contacts just added, so Init runs again; it leaves the hit list
    // alone.
    road.Init(lastRoad.end(), vDir, length, ChoiceComplexNormal(road, radius), hit.collider);
}

RoadPtr RoadMngr::DiscoverNextRoad(Road& road, float radius) {
    if (!IsPassTarget(road) || NeedReflect(road)) return Discover(road, Bounce(road, radius), radius, mBallLayers);
    // The cells are ignored before the cast so that it goes through them, and the next road
    // inherits the list so that the cast after it does too.
    IgnoreCells(road);
    RoadPtr next = Discover(road, road.dir(), radius, mBallLayers);
    next->MergeIgnore(road);
    return next;
}

void RoadMngr::Rediscover(Road& road, float radius) {
    // The road stays the same object, so its balls and its place in the way survive; the start and
    // the probe go back to the pool. The direction comes from the road because the start's is
    // zero.
    const RoadPtr start = NewRoad();
    start->DummyDist0(road);
    const RoadPtr probe = Discover(*start, road.dir(), radius, mBallLayers);
    if (IsPassTarget(*probe) && !NeedReflect(*probe)) IgnoreCells(*probe);
    road.Replace(*probe);
}

void RoadMngr::Discover(Vec2 origin, Vec2 dir, float radius, Way& way, bool cellReflect, int maxStep) {
    way.Clear();
    mBoard.ShowGrid(false);
    const RoadPtr start = StartRoad(origin, dir, radius, mBoard.bottomBorder());
    for (const Road* last = start.get(); !way.finished(); dir = Bounce(*last, radius)) {
        last = &way.Add(cellReflect ? DiscoverAimGlod(*last, dir, radius) : DiscoverAim(*last, dir, radius));
        const bool atBottom = last->collider() == mBoard.bottomBorder() ||
                              last->collider() == mBoard.GetBoundCollider(BoundType::BottomR);
        // A line of two bounces has three roads, so a maxStep of 2 closes the way at its third
        // road.
        if (atBottom || std::ssize(way.roads()) > maxStep) way.Closure(false);
    }
}

RoadPtr RoadMngr::DiscoverAim(const Road& lastRoad, Vec2 vDir, float radius) {
    RoadPtr road = Discover(lastRoad, vDir, radius, mWallLayers);
    const Cell* cell = TargetCell(*road);
    if (cell) {
        Log::Info("<color=yellow>Aim1 : {0} {1} {2}</color>", cell->levelCoord().ToString(), road->dist(),
                  road->collider()->InstanceId());
    }
    while (cell) {
        const RoadPtr further = Discover(*road, vDir, radius, mWallLayers);
        road->Merge(*further);
        cell = further->dist() > 0 && TargetCell(*further) != cell ? TargetCell(*further) : nullptr;
    }
    return road;
}

RoadPtr RoadMngr::DiscoverAimGlod(const Road& lastRoad, Vec2 vDir, float radius) {
    RoadPtr road = Discover(lastRoad, vDir, radius, mBallLayers);
    // NextHit can fall back to an ignored collider; stopping there keeps the loop from circling on
    // the same cell.
    while (IsGoldPassTarget(*road) && !road->IsIgnore(road->collider())) {
        IgnoreCellsGold(*road);
        if (NeedReflect(*road)) break;
        road->Merge(*Discover(*road, vDir, radius, mBallLayers));
    }
    return road;
}

bool RoadMngr::IsBottomRoad(const Road& road) const {
    const Collider* bottom = mBoard.bottomBorder();
    return road.collider() == bottom || std::ranges::find(road.hits(), bottom, &CastHit::collider) != road.hits().end();
}

bool RoadMngr::InSceneBound(Vec2 pos) const {
    return mBoard.bound().Contains(pos);
}

// Off the normal (0, 1), (0.6, -0.8) becomes (0.6, 0.8). A direction that already leads away, such
// as (0.6, 0.8), would reflect into the surface as (0.6, -0.8), so it is reversed to (-0.6, 0.8).
Vec2 RoadMngr::Bounce(const Road& road, float radius) {
    const Vec2 normal = ChoiceComplexNormal(road, radius);
    const Vec2 reflected = glm::reflect(road.dir(), normal);
    return ReclaimMinAngle(normal, glm::dot(reflected, normal) < 0 ? -reflected : reflected);
}

// Starts from the nearest contact that is not ignored and turns its normal a little towards each
// further one. A second normal 90 degrees away turns it by 9 degrees at the same distance, and by
// 4.5 when half a radius further. With no such contact, the road's own normal stands.
Vec2 RoadMngr::ChoiceComplexNormal(const Road& road, float radius) {
    const CastHit* first = nullptr;
    Vec2 normal = road.normal();
    for (const CastHit& hit : road.hits()) {
        if (road.IsIgnore(hit.collider)) continue;
        if (!first) {
            first = &hit;
            normal = hit.normal;
            continue;
        }
        const float angle = Helper::Vec2Angle(normal, hit.normal);
        const float closeness = 1 - (hit.distance - first->distance) / radius;
        normal = Helper::RotVec2(closeness * kBlendShare * (angle > 180 ? angle - 360 : angle), normal);
    }
    return Normalized(normal);
}

// Both vectors must have unit length. A direction 1 degree off the normal is moved to 3 degrees on
// the same side; one exactly along it goes to the positive side, so a ball that hits head-on does
// not run straight back.
Vec2 RoadMngr::ReclaimMinAngle(Vec2 baseDir, Vec2 dir) {
    if (glm::dot(dir, baseDir) <= minAngleCos) return dir;
    return Helper::RotVec2(Cross(baseDir, dir) < 0 ? -minAngle : minAngle, baseDir);
}

bool RoadMngr::IsPassTarget(const Road& road) {
    return isPassCell(TargetCell(road));
}

bool RoadMngr::IsGoldPassTarget(const Road& road) {
    return isGoldPassCell(TargetCell(road));
}

bool RoadMngr::NeedReflect(const Road& road) {
    return !std::ranges::all_of(road.hits(),
                                [](const CastHit& hit) { return isPassCell(Board::FindCell(hit.collider)); });
}

void RoadMngr::IgnoreCells(Road& road) {
    IgnorePassable(road, isPassCell);
}

void RoadMngr::IgnoreCellsGold(Road& road) {
    IgnorePassable(road, isGoldPassCell);
}

}  // namespace vorn
