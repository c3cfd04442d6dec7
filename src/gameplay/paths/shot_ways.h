#pragma once
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gameplay/paths/way.h"

namespace vorn {

class Board;
class RoadMngr;

/// The ways of one shot. Balls that leave the same place in the same direction share a way, which is found just one
/// road ahead of the first of them, and found again from wherever a cell on it dies.
class ShotWays {
public:
    static constexpr int MAX_SCATTE_DIR = 10;

    ShotWays(RoadMngr& roadMngr, Board& board, float bulletRadius)
        : mRoadMngr(roadMngr), mBoard(board), mBulletRadius(bulletRadius) {}

    void InitFirstWay(Vec2 origin, Vec2 dir);
    /// The road that balls are launched onto, until `EndLaunch`.
    Road& LaunchRoad() const { return mFirstWay->First(); }
    void EndLaunch();

    /// Drops what no ball needs any more, and gives each way whose first ball is on its last road another.
    /// A way that gets nowhere is led to `home`.
    void Prolong(Vec2 home);

    /// The first road out of the middle of a slot, in one of the scatter directions.
    Road& ScatteRoad(Grid& keyGrid, int k);
    /// Like `ScatteRoad`, but never of a way that already ends in a scatter cell.
    Road& FreshScatteRoad(Grid& keyGrid, int k);
    /// Ends the way of a road that has met a scatter cell with a road to that cell's middle, which is the answer.
    Road& ToGridCenter(Road& road);
    /// A road that goes through everything, and at whose end a ball has landed.
    Road& HomeRoad(Vec2 from, Vec2 home);

    /// In the order they were made, also those that `action` makes.
    template <class F>
    void ForEachWay(F&& action) const {
        for (size_t i = 0; i < mWayList.size(); ++i) action(*mWayList[i].way);
    }

    /// No ball may be on a road.
    void Clear() { mWayList.clear(); }

private:
    struct Entry {
        std::unique_ptr<Way> way;
        /// How many roads in a row have had next to no length.
        int standstill = 0;
    };

    Way& AddWay(std::unique_ptr<Way> way);
    Way& CreateWay(Vec2 origin, Vec2 dir, Collider* leaving);
    Way& CreateScatteWay(Grid& keyGrid, int k);
    RoadPtr StraightRoad(Vec2 from, Vec2 to, Collider* collider) const;
    void CloseAtBottom(Way& way, const Road& last) const;
    /// The next road of a way that balls are on.
    void Append(Way& way, RoadPtr road) const;
    void Prolong(Entry& entry, Vec2 home) const;
    void OnRecalcWay(Way& oldWay, std::unique_ptr<Way> newWay, Road& road);

    RoadMngr& mRoadMngr;
    Board& mBoard;
    float mBulletRadius;
    std::vector<Entry> mWayList;
    Way* mFirstWay = nullptr;
    std::unordered_map<const Grid*, std::array<Handle<Way>, MAX_SCATTE_DIR>> mScatteDic;
};

}  // namespace vorn
