#pragma once
#include <mutex>
#include <optional>

#include "server/answers.h"
#include "server/bounded_head_server.h"
#include "server/call.h"

namespace vorn::server {

/// Answers the game over HTTP, on the loopback interface only. Every reply is an envelope {code, data, message, time}.
class GameServer {
public:
    /// The server's clock starts at `startTime` (ms since 1970), if that is given.
    GameServer(Store& store, const Catalog& catalog, std::optional<int64_t> startTime);

    /// Port 0 takes any free one. Returns the address; throws if the port is taken.
    std::string Bind(int port);
    /// Serves until the process ends. Every request is one transaction, so it may end at any moment.
    void Run() { mHttp.listen_after_bind(); }

private:
    enum class Access { Open, SessionOnly };

    void Route(const std::string& path, Handler handler, Access access);
    nlohmann::json Answer(const httplib::Request& request, const std::string& body, Handler handler, Access access);
    /// Keeps a refusal as the answer to its request id, outside the request's own transaction, which is undone.
    void Keep(const std::string& user, const std::string& requestId, const std::string& path, const KeptAnswer& answer,
              int64_t now);

    Store& mStore;
    const Catalog& mCatalog;
    int64_t mClockOffset;
    std::mutex mMutex;
    socket_t mListener = INVALID_SOCKET;  ///< As the library makes it, in `Bind`.
    BoundedHeadServer mHttp;
};

}  // namespace vorn::server
