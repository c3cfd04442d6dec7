/*
 * Moves a ball along its current road by distance, and tells the grid at the road's end when the
 * ball gets there.
 */
#include "gameplay/balls/trans_road.h"

#include "gameplay/board/grid.h"

namespace vorn {

// The inverse is taken once, so the parent must keep its place while this action lives.
TransRoad::TransRoad(Bullet& bullet)
    : EntityAction(bullet), mBullet(bullet), mToLocal(bullet.trans().Parent()->World().Inverse()) {}

void TransRoad::ChangeRoad(Road* road) {
    if (mRoad) mRoad->Detach(mBullet);
    mRoad = road;
    mHitGrid = nullptr;
    mScatte = false;
    if (!mRoad) return;
    mRoad->Attach(mBullet);
    MoveTo(0);
}

void TransRoad::MoveTo(float dist) {
    mDist = dist;
    mBullet.trans().SetPosition(mToLocal.Point(mRoad->beg() + mRoad->dir() * dist));
}

float TransRoad::ForwardDelta(float delta) {
    // At 90 on a road of 100, a delta of 15 stops the ball at 100 and returns 5. A road must be
    // set.
    const float overshoot = mDist + delta - mRoad->dist();
    MoveTo(overshoot < 0 ? mDist + delta : mRoad->dist());
    if (overshoot >= 0) Arrive();
    return overshoot;
}

void TransRoad::Arrive() {
    // Both are taken first: the hit may destroy the cell, and the road is then found again.
    Grid* grid = mRoad->secondGrid();
    const Vec2 point = mRoad->end();
    if (!grid || std::exchange(mHitGrid, grid) == grid) return;
    grid->NotifyChild(SceneEvt::Collide);
    grid->NotifyChild(SceneEvt::Collide, {point});
}

void TransRoad::Notify(SceneEvt evt) {
    // Only a ball waiting at its road's end takes the mark; those still under way ignore the
    // event.
    if (evt == SceneEvt::Scatte && AtEnd()) mScatte = true;
}

}  // namespace vorn
