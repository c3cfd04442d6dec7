#pragma once
#include <string>

namespace vorn {

class Fields;

/// One value that the server keeps for the player, under a main key such as "Sign".
struct UserData {
    std::string key;
    std::string value;

    bool operator==(const UserData&) const = default;
};

/// One period in which the server runs an activity.
struct ActivityData {
    int id = 0;
    std::string activityId;  ///< "bank" or "giftpack"
    std::string openTime;    ///< ms since 1970, in decimal
    std::string closeTime;
    std::string platform;
    std::string andCode;
    std::string iosCode;
    std::string andX86Code;
    std::string confige;  ///< a JSON array of the activity's steps

    void Read(Fields& fields);
    bool operator==(const ActivityData&) const = default;
};

}  // namespace vorn
