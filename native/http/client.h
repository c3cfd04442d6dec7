#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vexl/export.h"

namespace vexl {

/// Header lines, one per name whatever its case.
class VEXL_EXPORT Headers {
public:
    /// Throws if the name or the value could break out of its line.
    void Set(const std::string& name, const std::string& value);
    /// Sets all of `others`.
    void Add(const Headers& others);
    const std::map<std::string, std::string>& LinesByName() const { return mLines; }

private:
    std::map<std::string, std::string> mLines;
};

struct Timeouts {
    std::chrono::seconds connect{10};
    std::chrono::seconds read{20};
};

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  ///< A POST has one, a GET has none.
    Headers headers;
    Timeouts timeouts;
};

struct HttpReply {
    static constexpr int kNoReply = -1;

    int status = kNoReply;
    std::string body;

    bool IsOk() const { return status >= 200 && status < 300; }
};

/// Sends requests from a thread of its own. One at a time, because a server must see changes in the order made.
class VEXL_EXPORT HttpClient {
public:
    using Answer = std::function<void(const HttpReply&)>;

    HttpClient();
    /// Breaks off the request under way. No answer runs afterwards, not even one that is already queued.
    ~HttpClient();

    /// `answer` runs once, in a tick of the core's receive queue `queue`.
    void Send(HttpRequest request, std::string queue, Answer answer);

private:
    class Worker;
    std::unique_ptr<Worker> mWorker;
};

}  // namespace vexl
