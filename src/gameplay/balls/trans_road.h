#pragma once
#include <cstdint>
#include <utility>

#include "gameplay/balls/bullet.h"
#include "gameplay/paths/road.h"

namespace vorn {

/// Moves a ball along the road that it is on, and hits the cell at the road's end.
class TransRoad final : public EntityAction {
public:
    explicit TransRoad(Bullet& bullet);

    Road* road() const { return mRoad; }
    bool AtEnd() const { return mDist >= mRoad->dist(); }

    /// Puts the ball at the start of a road, or on none.
    void ChangeRoad(Road* road);
    /// Goes at most to the road's end, and answers by how much `delta` went past it: negative when it fell short.
    /// A ball hits a cell once when it arrives, however long it then waits there.
    float ForwardDelta(float delta);

    /// True the first time it is asked with a tick, so that a ball moves once a tick: each tick of flight has a number
    /// of its own.
    bool FirstInTick(uint64_t tick) { return std::exchange(mTick, tick) != tick; }

    /// Whether the ball has just reached a scatter cell. Asking clears the mark.
    bool TakeScatte() { return std::exchange(mScatte, false); }

    using EntityAction::Notify;
    void Notify(SceneEvt evt) override;

private:
    void MoveTo(float dist);
    void Arrive();

    Bullet& mBullet;
    /// From the scene's frame to that of the ball's parent.
    Affine mToLocal;
    Road* mRoad = nullptr;
    float mDist = 0;
    /// The slot that was hit from this road. When its cell dies the road leads to another, which can be hit in turn.
    Grid* mHitGrid = nullptr;
    bool mScatte = false;
    uint64_t mTick = 0;
};

}  // namespace vorn
