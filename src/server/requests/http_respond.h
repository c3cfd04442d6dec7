#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/server_data.h"
#include "data/rules/common_tools.h"
#include "engine/core/log.h"

namespace vorn {

/// The envelope of every reply.
struct HttpRespondBase {
    /// A failure if it is one of `eErrCode`.
    int code = 0;
    std::string data;
    /// The server's clock, in ms since 1970.
    std::optional<int64_t> time;

    void Read(Fields& fields);
};

struct HttpRespondSignInfo {
    int signTimes = 0;
    int64_t lastSignTime = 0;

    void Read(Fields& fields);
};

/// The data of "doLogin": the lists by main key, in the server's order.
struct HttpRespondUserData {
    std::vector<std::pair<std::string, std::vector<UserData>>> userData;
};

struct gift {
    std::string itemid;
    int value = 0;

    void Read(Fields& fields);
};

struct HttpRespondGiftData {
    /// 0 accepted, 1 no such code, 2 used already, 3 expired, 4 not valid yet, 5 used up by others.
    int state = 0;
    std::vector<gift> reward;

    void Read(Fields& fields);
};

void ReadValue(const Field& field, UserData& pair);
void ReadValue(const Field& field, HttpRespondUserData& reply);

/// None, with a line in the log, for a text that is not a T. A server writes no comments.
template <class T>
std::optional<T> ReadReply(const std::string& text, const std::string& name) {
    try {
        return CommonTools::Deserialization<T>(text, name, Comments::Refused);
    } catch (const DataError& error) {
        Log::Error("The server's reply cannot be read: {}", error.what());
        return std::nullopt;
    }
}

/// The `data` of the request `name`, as a callback reads it. An empty text is none too, but no fault.
template <class T>
std::optional<T> ReadPayload(const std::string& data, const std::string& name) {
    return data.empty() ? std::nullopt : ReadReply<T>(data, name);
}

}  // namespace vorn
