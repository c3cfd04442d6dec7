/*
 * Holds in memory what the server sends: key and value pairs grouped under main keys, and activity
 * periods grouped by `activityId`. The two are updated differently: user data is merged pair by
 * pair, while a new activity list replaces the old one entirely.
 */
#include "data/player/server_data.h"

#include "data/player/global_data.h"
#include "engine/core/fields.h"

namespace vorn {

void ActivityData::Read(Fields& fields) {
    // A missing or null text leaves the member as it was, so such a field does not make the entry
    // unreadable.
    const auto text = [&](std::string_view key, std::string& value) {
        if (const auto field = fields.Find(key); field && !field->IsNull()) ReadValue(*field, value);
    };
    fields("id", id);
    text("activityId", activityId);
    text("openTime", openTime);
    text("closeTime", closeTime);
    text("platform", platform);
    text("andCode", andCode);
    text("iosCode", iosCode);
    text("andX86Code", andX86Code);
    text("confige", confige);
}

// Hands out a copy, which later updates cannot change. An unknown main key and an unknown key both
// give `nullopt`.
std::optional<std::string> GlobalData::GetUserData(std::string_view mainKey, std::string_view key) {
    const auto& all = Instance().mUserData;
    const auto pairs = all.find(mainKey);
    if (pairs == all.end()) return std::nullopt;
    const auto pair = std::ranges::find(pairs->second, key, &UserData::key);
    return pair != pairs->second.end() ? std::optional(pair->value) : std::nullopt;
}

void GlobalData::UpdateUserData(const std::string& mainKey, UserData pair) {
    auto& pairs = Instance().mUserData[mainKey];
    bool known = false;
    for (UserData& old : pairs) {
        if (old.key != pair.key) continue;
        old.value = pair.value;
        known = true;
    }
    // Appending only unknown keys keeps each key single under its main key.
    if (!known) pairs.push_back(std::move(pair));
}

void GlobalData::UpdateUserData(const std::string& mainKey, std::span<const UserData> pairs) {
    for (const UserData& pair : pairs) UpdateUserData(mainKey, pair);
}

// Activities absent from `entries` are gone afterwards, and pointers obtained earlier from
// `GetActivityData` no longer hold. Periods of one activity keep their order.
void GlobalData::SaveActivityData(std::vector<ActivityData> entries) {
    auto& byId = Instance().mActivityData;
    byId.clear();
    for (ActivityData& entry : entries) byId[entry.activityId].push_back(std::move(entry));
}

const std::vector<ActivityData>* GlobalData::GetActivityData(std::string_view activityId) {
    const auto& byId = Instance().mActivityData;
    const auto found = byId.find(activityId);
    return found != byId.end() ? &found->second : nullptr;
}

}  // namespace vorn
