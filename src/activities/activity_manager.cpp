/*
 * Owns the list of activities, ticks it at intervals of real time, and turns the opening or
 * closing of one activity into a data event for the rest of the program. The static queries go
 * through `Find`, a search of that list by id, so two activities must not share one.
 */
#include "activities/activity_manager.h"

#include "activities/activity_gift_pack.h"
#include "activities/activity_pig_rank.h"
#include "engine/core/input.h"
#include "engine/core/time.h"

namespace vorn {

bool ActivityManager::Init() {
    mActivitys.push_back(std::make_unique<Activity_PigRank>());
    mActivitys.push_back(std::make_unique<Activity_GiftPack>());
    for (const auto& activity : mActivitys) {
        activity->Init();
        activity->OnActivityOpen = {this, &ActivityManager::OnActivityOpen};
        activity->OnActivityClose = {this, &ActivityManager::OnActivityClose};
    }
    return true;
}

void ActivityManager::LogicFrame() {
    if (Input::Instance().KeyReleased(Key::F9)) Activity_PigRank::Save("1", 300);
    // After a stall of five seconds the activities are updated once, not five times, because
    // `mLastCall` takes the present time.
    if (Time::Real() - mLastCall <= mTimeDif) return;
    UpdateTime();
    mLastCall = Time::Real();
    // Sent after the updates, so that listeners read the new state of the activities.
    GlobalData::Instance().subject.Notify(DataEvt::ActivityTime);
}

void ActivityManager::UpdateTime() {
    for (const auto& activity : mActivitys) activity->UpdateTime();
}

void ActivityManager::DataChange() {
    for (const auto& activity : mActivitys) activity->DataChange();
}

Activity* ActivityManager::Find(std::string_view id) {
    const auto& activities = Instance().mActivitys;
    const auto found = std::ranges::find(activities, id, &Activity::ActivityId);
    return found == activities.end() ? nullptr : found->get();
}

bool ActivityManager::IsOpen(std::string_view id) {
    const Activity* activity = Find(id);
    return activity && activity->IsOpen();
}

int64_t ActivityManager::RemainTime(std::string_view id) {
    const Activity* activity = Find(id);
    return activity ? activity->RemainTime() : 0;
}

void ActivityManager::OnActivityOpen() {
    GlobalData::Instance().subject.Notify(DataEvt::ActivityOpen);
}

void ActivityManager::OnActivityClose() {
    GlobalData::Instance().subject.Notify(DataEvt::ActivityClose);
}

}  // namespace vorn
