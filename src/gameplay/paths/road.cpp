/*
 * Keeps the geometry of one stretch of path with its contacts, and ties it to the slot at its end.
 * A cell death that reaches the road goes to its way, which cuts itself behind the road and may
 * have it found again. Merge and Replace change the road in place, so the balls attached to it
 * stay on it.
 */
#include "gameplay/paths/road.h"

#include <fmt/core.h>

#include "gameplay/board/grid.h"
#include "gameplay/paths/way.h"

namespace vorn {

void RoadRecycler::operator()(Road* road) const {
    road->Fini();
    pool->Release(std::unique_ptr<Road>(road));
}

void Road::Init(Vec2 beg, Vec2 dir, float dist, Vec2 normal, Collider* collider) {
    mBeg = beg;
    mEnd = beg + dir * dist;
    mDir = dir;
    mDist = dist;
    mNormal = normal;
    mCollider = collider;
}

void Road::Init(Vec2 beg, Vec2 end, Vec2 normal, Collider* collider) {
    Init(beg, Normalized(end - beg), glm::distance(beg, end), normal, collider);
    // Start plus direction times distance may miss the given point by rounding, so the end is set
    // exactly.
    mEnd = end;
}

void Road::Fini() {
    mSecondGrid = nullptr;
    mWay = nullptr;
    mNext = nullptr;
    mIgnoreList.clear();
    mStartIgnores.clear();
    mHitList.clear();
    SceneObject::Fini();
}

void Road::ChangeGrid(Grid* grid) {
    if (mSecondGrid) mSecondGrid->Detach(*this);
    mSecondGrid = grid;
    if (mSecondGrid) mSecondGrid->Attach(*this);
}

bool Road::IsIgnore(const Collider* collider) const {
    return std::ranges::find(mIgnoreList, collider) != mIgnoreList.end();
}

void Road::AddIgnore(Collider* collider) {
    if (!IsIgnore(collider)) mIgnoreList.push_back(collider);
}

void Road::MergeIgnore(const Road& road) {
    for (Collider* collider : road.mIgnoreList) AddIgnore(collider);
}

void Road::DelHit(const Collider* collider) {
    const auto found = std::ranges::find(mHitList, collider, &CastHit::collider);
    if (found != mHitList.end()) mHitList.erase(found);
}

// The collider is carried over because RoadMngr::Qualifies turns down the one that the road before
// the cast ended at.
void Road::DummyDist0(const Road& road) {
    Init(road.mBeg, Vec2(0), 0, road.mNormal, road.mCollider);
    mIgnoreList = road.mStartIgnores;
    MergeIgnore(road);
}

void Road::Merge(const Road& road) {
    // The sum is taken first, since Replace overwrites the length: 3 and 2 give 5.
    const float dist = mDist + road.mDist;
    Replace(road);
    mDist = dist;
}

void Road::Replace(const Road& road) {
    mEnd = road.mEnd;
    mDist = road.mDist;
    mNormal = road.mNormal;
    mCollider = road.mCollider;
    mHitList = road.mHitList;
    ChangeGrid(road.mSecondGrid);
    MergeIgnore(road);
}

void Road::Notify(SceneEvt evt) {
    // The death stops here and is not passed on to the balls.
    if (evt == SceneEvt::CellDie) {
        OnCellDie();
    } else {
        NotifyChild(evt);
    }
}

void Road::OnCellDie() {
    if (mWay) mWay->OnRecalcRoad(*this);
}

std::string Road::ToString() const {
    return fmt::format("B({0}, {1})-E({2}, {3}) Dist:{4}", mBeg.x, mBeg.y, mEnd.x, mEnd.y, mDist);
}

}  // namespace vorn
