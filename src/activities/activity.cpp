/*
 * Registers an activity for data events before its first load, measures its remaining time by the
 * server's clock and keeps its user data under one shared key.
 */
#include "activities/activity.h"

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"

namespace vorn {
namespace {

constexpr char kMainKey[] = "activityData";

}  // namespace

void Activity::Init() {
    GlobalData::Instance().subject.Register(mObserver);
    Reload();
}

int64_t Activity::RemainTime() const {
    return mIsOpen ? mCloseTime - CommonTools::ServerNow() : 0;
}

std::optional<std::string> Activity::UserValue(std::string_view key) {
    const auto value = GlobalData::GetUserData(kMainKey, key);
    // An absent value is not equal to "" and passes through as absent.
    return value == "" ? std::nullopt : value;
}

void Activity::SetUserValue(std::string key, std::string value) {
    GlobalData::UpdateUserData(kMainKey, UserData{std::move(key), std::move(value)});
}

}  // namespace vorn
