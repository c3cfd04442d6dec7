#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "server/requests/pending_requests.h"

namespace vorn {

inline constexpr int kDaysInWeek = 7;

/// Where the player stands in the sign-in calendar.
struct SignProgress {
    /// The days signed so far. After the table's last day, its last week comes round again.
    int signDay = 0;
    /// The day to sign now; 0 when today has been signed.
    int cansignDay = 0;
};

/// The daily sign-in without its view: reads and signs the calendar, on the server or else in the preferences, and
/// pays the rewards. It outlives the view, so that a reply which comes late still pays.
class SignBook : public Singleton<SignBook>, public Trackable {
public:
    /// None while the server has not told.
    static std::optional<SignProgress> Progress();

    /// Signs the day, grants and shows its award, and raises `SignState`. `onSigned` waits for the server's reply.
    void Sign(int day, Callback<> onSigned);
    /// Pays the day that the server has signed, at whatever start its answer comes.
    void OnSignAnswer(const PendingAnswer& answer);

    /// The extra for a video exists online only, once a day.
    static bool CanTakeExtra();
    static void GrantExtra(int day);

private:
    friend Singleton;
    SignBook() = default;

    /// The server's time of the signing that was last paid for. It answers a repeated request with the same.
    std::optional<int64_t> mPaidSignTime;
};

}  // namespace vorn
