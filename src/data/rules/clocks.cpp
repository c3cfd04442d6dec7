/*
 * Converts millisecond times to UTC days, dates and countdown texts, and derives the server's time
 * from the device's. The date functions all rest on `DayNumber`, so they agree on where a day
 * begins.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "data/rules/common_tools.h"
#include "engine/core/time.h"

namespace vorn::CommonTools {
namespace {

using std::chrono::milliseconds;

std::chrono::sys_days DateOf(int64_t ms) {
    return std::chrono::sys_days(std::chrono::days(DayNumber(ms)));
}

}  // namespace

// Rounds down, not towards zero: 86399999 is day 0, 86400000 is day 1, and -1 is day -1.
int64_t DayNumber(int64_t ms) {
    return std::chrono::floor<std::chrono::days>(milliseconds(ms)).count();
}

int64_t LocalNow() {
    return Time::UnixMs();
}

int64_t ServerNow() {
    return LocalNow() + *ServerDifTime;
}

bool CheckInTime(int64_t start, int64_t end) {
    const int64_t now = ServerNow();
    return start < now && now < end;
}

DateTime FormatTime(int64_t ms) {
    const std::chrono::year_month_day date(DateOf(ms));
    // The time since that day's midnight, never negative because the day is rounded down. 90061000
    // gives 1970-01-02, 01:01:01.
    const std::chrono::hh_mm_ss time(milliseconds(ms) - DateOf(ms).time_since_epoch());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

bool IsLaterDate(int64_t ms, int64_t thanMs) {
    return DayNumber(ms) > DayNumber(thanMs);
}

std::string FormaRemaintTime(int64_t ms) {
    // `hh_mm_ss` keeps the sign apart from its fields, so without the lower bound -5000 would read
    // as five seconds left. Hours run on past 24, and a begun second is dropped: 59999 gives
    // "0:00:59".
    const std::chrono::hh_mm_ss time(milliseconds(std::max<int64_t>(ms, 0)));
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace vorn::CommonTools
