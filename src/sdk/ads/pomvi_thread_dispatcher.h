#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/bridges/named_object.h"

namespace vorn {

/// Where the ads SDK's callbacks cross over to the main thread: any thread posts, and the update phase runs what is
/// due, oldest first.
class POMVIThreadDispatcher : public Component, public NamedObject<POMVIThreadDispatcher> {
public:
    static constexpr char kObjectName[] = "POMVIThreadDispatcher";

    /// Makes the dispatcher, unless there is one.
    static void Initialize();

    /// For any thread. `delayTime` is in seconds of real time. Without a dispatcher, as at shut-down, it is dropped.
    static void RunOnMainThread(std::function<void()> action, float delayTime = 0);

private:
    /// A delay: `serverTime` milliseconds from `latestTime`, in seconds since start-up.
    struct TimeProcess {
        double latestTime = 0;
        int64_t serverTime = 0;

        int64_t leftTime(double now) const;
    };

    struct ActionInfo {
        std::function<void()> action;
        TimeProcess time;
    };

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<ActionInfo> TakeDueActions();

    /// Guards `sOpen` and its members. It is not the dispatcher's own, because a post may come while that is going.
    static inline std::mutex sLock;
    static inline POMVIThreadDispatcher* sOpen = nullptr;

    /// Oldest first.
    std::vector<ActionInfo> actions;
    /// The engine's clock as last read, for the threads that may not read it.
    double mNow = 0;
    const std::thread::id mMainThread = std::this_thread::get_id();
};

}  // namespace vorn
