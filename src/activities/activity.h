#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/events/event_ids.h"
#include "framework/events/observer.h"

namespace vorn {

/// Something that the server runs for a while beside the levels. Offline, none ever opens.
class Activity : public Trackable {
public:
    virtual std::string_view ActivityId() const = 0;

    /// Starts to listen, and takes in whatever the server has sent.
    void Init();
    /// Closes it.
    virtual void Fin() { mIsOpen = false; }
    /// The server's entries or the player's user data have arrived.
    virtual void DataChange() { Reload(); }
    /// About once a second.
    virtual void UpdateTime() = 0;
    virtual void LogicFrame() {}

    bool IsOpen() const { return mIsOpen; }
    /// Milliseconds until it closes; 0 while it is closed.
    int64_t RemainTime() const;

    Callback<std::string_view> OnActivityOpen;
    Callback<std::string_view> OnActivityClose;

protected:
    /// Takes the server's entries and the user data anew, and chooses whether it is open and with which step.
    virtual void Reload() = 0;

    /// The server's user data under "activityData". An empty value counts as absent.
    static std::optional<std::string> UserValue(std::string_view key);
    static void SetUserValue(std::string key, std::string value);

    /// Hears the player's data events from `Init` on, also while the activity is closed.
    Observer<DataEvt> mObserver;
    bool mIsOpen = false;
    int64_t mCloseTime = 0;
};

}  // namespace vorn
