#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "gameplay/paths/road.h"

namespace vorn {

/// A chain of roads that balls follow one after another. It owns its roads, and grows until it is closed.
class Way : public Trackable {
public:
    /// Called when the cell at the end of `road` has died. The way has been cut after that road and reopened;
    /// `tail` holds the rest, for the balls that are already past it.
    std::function<void(Way& way, std::unique_ptr<Way> tail, Road& road)> changeCB;

    std::span<const RoadPtr> roads() const { return mRoads; }
    size_t nRoad() const { return mRoads.size(); }
    float dist() const;
    /// The way must have a road.
    Road& First() const { return *mRoads.front(); }
    Road& Last() const { return *mRoads.back(); }

    Road& Add(RoadPtr road);
    void Insert(RoadPtr road);
    void RemoveLast();
    void Clear();

    bool HasBullets() const;

    /// Visits the roads from the first, and goes on over the part that a kill cuts off on the way: that part is a
    /// way of its own by then, further on in the list, but its balls keep this way's turn.
    template <class Visit>
    void Walk(Visit&& visit) const {
        for (Road* road = mRoads.empty() ? nullptr : mRoads.front().get(); road;) {
            // Where the visit cuts the way after this road, its link is gone; the road taken beforehand leads on.
            Road* const cutOff = road->next();
            visit(*road);
            road = road->next() ? road->next() : cutOff;
        }
    }

    /// The way needs no more roads.
    bool finished() const { return mFinished; }
    /// It ends in the middle of a scatter cell.
    bool toCenter() const { return mToCenter; }
    void Closure(bool center);
    void Reopen();

private:
    friend class Road;

    void OnRecalcRoad(Road& road);

    std::vector<RoadPtr> mRoads;
    bool mFinished = false;
    bool mToCenter = false;
};

}  // namespace vorn
