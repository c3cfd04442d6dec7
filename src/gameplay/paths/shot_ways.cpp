#include "gameplay/paths/shot_ways.h"

#include "framework/helpers/helper.h"
#include "gameplay/board/board.h"
#include "gameplay/cells/cell.h"
#include "gameplay/paths/road_mngr.h"

namespace vorn {
namespace {

/// In degrees; all ten directions point upwards.
constexpr float kFirstScatteAngle = 3;
constexpr float kScatteAngleStep = 17.4f;

/// A ball is stuck after this many roads in a row that are shorter than `kNoProgress`.
constexpr int kStuckRoads = 12;
constexpr float kNoProgress = 1;

}  // namespace

Way& ShotWays::AddWay(std::unique_ptr<Way> way) {
    way->changeCB = [this](Way& oldWay, std::unique_ptr<Way> newWay, Road& road) {
        OnRecalcWay(oldWay, std::move(newWay), road);
    };
    return *mWayList.emplace_back(Entry{std::move(way)}).way;
}

Way& ShotWays::CreateWay(Vec2 origin, Vec2 dir, Collider* leaving) {
    const RoadPtr start = mRoadMngr.StartRoad(origin, dir, mBulletRadius, leaving);
    Way& way = AddWay(std::make_unique<Way>());
    CloseAtBottom(way, way.Add(mRoadMngr.Discover(*start, dir, mBulletRadius, mRoadMngr.ballLayers())));
    return way;
}

RoadPtr ShotWays::StraightRoad(Vec2 from, Vec2 to, Collider* collider) const {
    RoadPtr road = mRoadMngr.NewRoad();
    road->Init(from, to, Vec2(0), collider);
    return road;
}

void ShotWays::CloseAtBottom(Way& way, const Road& last) const {
    if (mRoadMngr.IsBottomRoad(last)) way.Closure(false);
}

void ShotWays::Append(Way& way, RoadPtr road) const {
    // Should a ball ever get out of the board, it lands there.
    if (!mRoadMngr.InSceneBound(road->end())) {
        road->Init(road->beg(), road->end(), road->normal(), mBoard.bottomBorder());
    }
    CloseAtBottom(way, way.Add(std::move(road)));
}

void ShotWays::InitFirstWay(Vec2 origin, Vec2 dir) {
    mFirstWay = &CreateWay(origin, dir, mBoard.bottomBorder());
}

void ShotWays::EndLaunch() {
    mFirstWay = nullptr;
}

void ShotWays::Prolong(Vec2 home) {
    // While balls are still to be launched, a way that is empty for now may be taken again. A way keeps the roads that
    // its balls have passed: a kill on one of them still cuts it.
    std::erase_if(mWayList, [&](const Entry& entry) { return !mFirstWay && !entry.way->HasBullets(); });
    for (Entry& entry : mWayList) Prolong(entry, home);
}

void ShotWays::Prolong(Entry& entry, Vec2 home) const {
    Way& way = *entry.way;
    Road& last = way.Last();
    if (way.finished() || last.childCount() == 0) return;
    entry.standstill = last.dist() < kNoProgress ? entry.standstill + 1 : 0;
    Append(way, entry.standstill < kStuckRoads ? mRoadMngr.DiscoverNextRoad(last, mBulletRadius)
                                               : StraightRoad(last.end(), home, mBoard.bottomBorder()));
}

void ShotWays::OnRecalcWay(Way& oldWay, std::unique_ptr<Way> newWay, Road& road) {
    // The tail is kept even when no ball is on it yet: the ball that made the kill is about to bounce onto it.
    if (newWay->nRoad() > 0) AddWay(std::move(newWay));
    mRoadMngr.Rediscover(road, mBulletRadius);
    if (mRoadMngr.IsBottomRoad(road)) oldWay.Closure(false);
}

Way& ShotWays::CreateScatteWay(Grid& keyGrid, int k) {
    const Vec2 dir = Helper::Angle2Vec(kFirstScatteAngle + kScatteAngleStep * static_cast<float>(k));
    Way& way = CreateWay(keyGrid.trans().WorldPosition(), dir, keyGrid.cell()->collider());
    mScatteDic[&keyGrid][k] = &way;
    return way;
}

Road& ShotWays::ScatteRoad(Grid& keyGrid, int k) {
    const Handle<Way> way = mScatteDic[&keyGrid][k];
    return (way ? *way : CreateScatteWay(keyGrid, k)).First();
}

Road& ShotWays::FreshScatteRoad(Grid& keyGrid, int k) {
    Handle<Way>& way = mScatteDic[&keyGrid][k];
    if (way && way->toCenter()) way = nullptr;
    return ScatteRoad(keyGrid, k);
}

Road& ShotWays::ToGridCenter(Road& road) {
    Way& way = *road.way();
    Grid& grid = *road.secondGrid();
    // The bounce that was found in advance, which no ball has taken.
    if (road.next()) way.RemoveLast();
    road.ChangeGrid(nullptr);

    Road& inward = way.Add(StraightRoad(road.end(), grid.trans().WorldPosition(), grid.cell()->collider()));
    inward.AddIgnore(inward.collider());
    inward.ChangeGrid(&grid);
    way.Closure(true);
    return inward;
}

Road& ShotWays::HomeRoad(Vec2 from, Vec2 home) {
    Way& way = AddWay(std::make_unique<Way>());
    way.Add(StraightRoad(from, home, mBoard.bottomBorder()));
    way.Closure(false);
    return way.First();
}

}  // namespace vorn
