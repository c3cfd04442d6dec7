/// The core as the other libraries see it. Any thread may post and report; the rest belongs to the ticking thread.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vexl/export.h"

namespace vexl {

constexpr const char* kMainQueue = "vexl-main";

/// A library's part in the core's tick.
class VEXL_EXPORT Service {
public:
    virtual ~Service() = default;
    virtual void Tick() = 0;
    /// The app has gone to the background, or come back.
    virtual void OnPauseOrResume() = 0;
};

/// The core ticks the service for as long as it lives.
VEXL_EXPORT void AddService(std::weak_ptr<Service> service);

VEXL_EXPORT bool HasQueue(const std::string& queue);
/// Runs `task` at the queue's next tick; drops it if there is no such queue.
VEXL_EXPORT void Post(const std::string& queue, std::function<void()> task);

/// Queues a line for the game's analytics and its log. Never give it a secret.
VEXL_EXPORT void Report(std::string_view topic, std::initializer_list<std::pair<std::string_view, std::string>> pairs);

/// Takes what a callback has just handed to `vexlcore_store` on this thread.
VEXL_EXPORT std::string TakeStored();

}  // namespace vexl
