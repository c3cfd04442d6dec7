/*
 * Steps routines on behalf of their owners. Start runs the first step at once and Step the
 * following ones, while an ended entry keeps its place and its memory until Sweep erases it.
 */
#include "engine/scene/scheduler.h"

namespace vorn {

/// Stopping only marks an entry: the routine may be the very code that is running.
struct Task::Entry : Trackable {
    Entry(Trackable& itsOwner, Routine itsRoutine) : owner(&itsOwner), routine(std::move(itsRoutine)) {}

    using Trackable::Expire;
    bool IsRunning() const { return IsAlive() && owner; }
    void Step() {
        if (!IsRunning() || routine.Step([this] { return IsRunning(); })) Expire();
    }

    Handle<Trackable> owner;
    Routine routine;
};

void Task::Stop() {
    if (mEntry) static_cast<Entry&>(*mEntry).Expire();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Task Scheduler::Start(Trackable& owner, Routine routine) {
    Task::Entry& entry = *mEntries.emplace_back(std::make_unique<Task::Entry>(owner, std::move(routine)));
    Task task;
    task.mEntry = &entry;
    entry.Step();
    return task;
}

void Scheduler::StopAll(const Trackable& owner) {
    for (const auto& entry : mEntries) {
        if (entry->owner.Get() == &owner) entry->Expire();
    }
}

void Scheduler::Step() {
    // A routine may start another, which can move the vector's storage; hence the index. The count
    // is taken beforehand because a newcomer has already had its first step in Start.
    for (size_t i = 0, count = mEntries.size(); i < count; ++i) mEntries[i]->Step();
}

void Scheduler::Sweep() {
    std::erase_if(mEntries, [](const auto& entry) { return !entry->IsRunning(); });
}

}  // namespace vorn
