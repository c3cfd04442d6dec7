/*
 * Owns a chain of roads, keeps their links to the way and to the next road in step with the list,
 * and cuts the chain where a cell dies, handing the rest to changeCB.
 */
#include "gameplay/paths/way.h"

#include <algorithm>

namespace vorn {

float Way::dist() const {
    float sum = 0;
    for (const RoadPtr& road : mRoads) sum += road->dist();
    return sum;
}

Road& Way::Add(RoadPtr road) {
    road->mWay = this;
    if (!mRoads.empty()) Last().mNext = road.get();
    return *mRoads.emplace_back(std::move(road));
}

void Way::Insert(RoadPtr road) {
    road->mWay = this;
    road->mNext = mRoads.empty() ? nullptr : &First();
    mRoads.insert(mRoads.begin(), std::move(road));
}

void Way::RemoveLast() {
    mRoads.pop_back();
    if (!mRoads.empty()) Last().mNext = nullptr;
}

void Way::Clear() {
    mRoads.clear();
    mFinished = false;
}

bool Way::HasBullets() const {
    return std::ranges::any_of(mRoads, &Road::childCount);
}

void Way::Closure(bool center) {
    mFinished = true;
    mToCenter = center;
}

void Way::Reopen() {
    mFinished = mToCenter = false;
}

// Of roads A, B, C and D, a death at B leaves A and B here and moves C and D to the tail. The tail
// takes over the finished state before Reopen clears it. The road must belong to this way.
void Way::OnRecalcRoad(Road& road) {
    if (!changeCB) return;
    auto tail = std::make_unique<Way>();
    const auto cut = std::ranges::find(mRoads, &road, &RoadPtr::get) + 1;
    for (auto moved = cut; moved != mRoads.end(); ++moved) tail->Add(std::move(*moved));
    mRoads.erase(cut, mRoads.end());
    road.mNext = nullptr;
    if (mFinished) tail->Closure(mToCenter);

    road.DelHit(road.collider());
    Reopen();
    changeCB(*this, std::move(tail), road);
}

}  // namespace vorn
