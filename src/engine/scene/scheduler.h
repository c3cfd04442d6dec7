#pragma once
#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/routine.h"

namespace vorn {

/// Keeps the running routines and steps them, oldest first.
class Scheduler : public Singleton<Scheduler> {
public:
    ~Scheduler();

    Task Start(Trackable& owner, Routine routine);
    void StopAll(const Trackable& owner);

    void Step();
    /// Frees the routines that have ended or lost their owner.
    void Sweep();

private:
    friend Singleton;
    Scheduler();

    std::vector<std::unique_ptr<Task::Entry>> mEntries;
};

}  // namespace vorn
