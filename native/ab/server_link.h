#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "http/client.h"

namespace vexl {

/// The codes of the server's envelope that the account book acts on, and its own for a failed exchange.
enum Code : int {
    kOk = 0,
    kServerError = -1000,
    kHttpError = -1002,
    kHttpJsonError = -1003,
    kDbError = -1004,
};

struct Session {
    std::string userId;
    std::string token;
    std::string scene;
};

/// The account book's line to the server: JSON out, the envelope's code and data back, in the main queue.
class ServerLink {
public:
    using Answer = std::function<void(int code, const nlohmann::json& data)>;

    std::string loginUrl;
    std::string syncUrl;
    Session session;
    Headers gameHeaders;
    Headers extraHeaders;

    /// `data` is an object whenever `code` is `kOk`.
    void Post(const std::string& url, const nlohmann::json& body, Answer answer);
    /// The answers to what was posted so far will not run.
    void ForgetAnswers() { ++mGeneration; }

private:
    int mGeneration = 0;
    HttpClient mClient;
};

}  // namespace vexl
