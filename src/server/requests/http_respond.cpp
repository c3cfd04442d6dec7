/*
 * Turns the JSON of server replies into structs. Required fields must be there, while others keep
 * their defaults when absent or null. ReadReply turns a DataError thrown on the way into a log
 * line and no value.
 */
#include "server/requests/http_respond.h"

namespace vorn {
namespace {

/// A server may send null for what it has not got.
template <class T>
void ReadUnlessNull(Fields& fields, std::string_view key, T& value) {
    if (const auto field = fields.Find(key); field && !field->IsNull()) ReadValue(*field, value);
}

}  // namespace

void HttpRespondBase::Read(Fields& fields) {
    fields.Require("code", code);
    ReadUnlessNull(fields, "data", data);
    // When this stays empty, the callers leave the stored clock difference alone.
    fields("time", time);
}

void HttpRespondSignInfo::Read(Fields& fields) {
    fields.Require("signTimes", signTimes);
    ReadUnlessNull(fields, "lastSignTime", lastSignTime);
}

void gift::Read(Fields& fields) {
    fields.Require("itemid", itemid);
    fields.Require("value", value);
    // A gift that takes away would leave the player owing coins.
    if (value < 1) fields.Find("value")->Fail("expected 1 or more");
}

void HttpRespondGiftData::Read(Fields& fields) {
    fields.Require("state", state);
    ReadUnlessNull(fields, "reward", reward);
}

void ReadValue(const Field& field, UserData& pair) {
    Fields fields(field);
    fields.Require("key", pair.key);
    ReadUnlessNull(fields, "value", pair.value);
}

void ReadValue(const Field& field, HttpRespondUserData& reply) {
    field.ForEachMember([&](const std::string& mainKey, const Field& pairs) {
        // A null list is skipped, so LoginPostCallback leaves that main key untouched:
        // {"a":null,"b":[]} gives one entry, for b, with an empty list.
        if (!pairs.IsNull()) reply.userData.emplace_back(mainKey, pairs.As<std::vector<UserData>>());
    });
}

}  // namespace vorn
