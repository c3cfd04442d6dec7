#pragma once
#include <memory>
#include <vector>

#include "activities/activity.h"
#include "framework/modules/module.h"

namespace vorn {

/// The module that owns the timed activities, ticks them once a second, and announces their opening and closing.
class ActivityManager : public SubModule<ActivityManager> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;

    void UpdateTime();
    /// The server's user data or its list of activities has arrived.
    void DataChange();

    /// False, and 0, for an unknown id.
    static bool IsOpen(std::string_view id);
    static int64_t RemainTime(std::string_view id);

    /// Null before the module has started.
    template <class T>
    static T* GetActivity() {
        return static_cast<T*>(Find(T::kId));
    }

private:
    friend Singleton;
    ActivityManager() = default;

    static Activity* Find(std::string_view id);
    void OnActivityOpen();
    void OnActivityClose();

    /// Real seconds between two ticks.
    static constexpr double mTimeDif = 1;
    std::vector<std::unique_ptr<Activity>> mActivitys;
    double mLastCall = 0;
};

}  // namespace vorn
