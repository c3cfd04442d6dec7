#include "server/game_server.h"

#include <fmt/core.h>

#include <strings.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "server/accounts.h"
#include "server/answers.h"
#include "server/game_requests.h"
#include "server/growing_pool.h"
#include "server/protocol.h"

namespace vorn::server {
namespace {

using nlohmann::json;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kPrefix = "/qztvorn/";
constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kUnsupportedType = 415;
constexpr const char* kUnreadableBody = "the body cannot be read";
/// Threads for connections at once. A connection that sends nothing holds its thread for the library's 5 s wait for a
/// request. The library's own pool has one thread fewer than the cores: on 15 cores, a login beside 500 such
/// connections waited 174 s. With a thread for each it is answered within 0.1 s, and beyond this many it waits for the
/// first of them to time out, about 5 s. A thread that has served keeps some 15 kB. The wait itself is left as it is,
/// for a slow client's sake: it costs a thread, no longer a turn.
constexpr size_t kMaxThreads = 1024;

int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

json Envelope(Code code, const std::string& data, const std::string& message, int64_t time) {
    return {{"code", code}, {"data", data}, {"message", message}, {"time", time}};
}

/// Returns the status that refuses the body, if it cannot be read whole.
std::optional<int> ReadBody(const httplib::Request& request, const httplib::ContentReader& read, std::string& body) {
    const std::string coding = request.get_header_value("Transfer-Encoding");
    // A request with neither a length nor chunks has no body. The library would read on until the client, waiting for
    // the answer, gave up.
    if (coding.empty() && !request.has_header("Content-Length")) return std::nullopt;
    // Under any other coding, the end of the body cannot be told.
    if (!coding.empty() && strcasecmp(coding.c_str(), "chunked") != 0) return kBadRequest;
    // The library's own limit looks at Content-Length alone; a chunked or compressed body is only known as it is read.
    const bool whole =
        read([&](const char* data, size_t size) { return body.append(data, size).size() <= kMaxBodyBytes; });
    if (whole) return std::nullopt;
    const uint64_t length = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
    const bool tooLarge = body.size() > kMaxBodyBytes || length > kMaxBodyBytes;
    return tooLarge ? kTooLarge : kBadRequest;
}

}  // namespace

GameServer::GameServer(Store& store, const Catalog& catalog, std::optional<int64_t> startTime)
    : mStore(store), mCatalog(catalog), mClockOffset(startTime ? *startTime - SystemTime() : 0) {
    mHttp.set_payload_max_length(kMaxBodyBytes);
    mHttp.set_tcp_nodelay(true);
    // The library takes ownership of the pool.
    mHttp.new_task_queue = [] { return std::make_unique<GrowingPool>(kMaxThreads).release(); };
    // The library's default would let a second server share the port, and the players' requests with it.
    mHttp.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        mListener = socket;
    });

    Route("login", Login, Access::Open);
    Route("ab/pull", Pull, Access::SessionOnly);
    Route("ab/sync", Sync, Access::SessionOnly);
    for (const auto& [name, handler] : GameRequests()) Route("api/" + name, handler, Access::SessionOnly);
}

std::string GameServer::Bind(int port) {
    const int bound = port == 0 ? mHttp.bind_to_any_port(kHost) : mHttp.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // The library listens with a backlog of 5. While a burst of connections waits to be taken, that many more are
    // taken in by the system and the rest dropped, to be tried again by their clients a second or more later. Listening
    // again only deepens the backlog.
    if (::listen(mListener, SOMAXCONN) != 0) throw std::runtime_error("cannot deepen the backlog");
    return fmt::format("http://{}:{}", kHost, bound);
}

void GameServer::Route(const std::string& path, Handler handler, Access access) {
    mHttp.Post(kPrefix + path, [=, this](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
        std::string body;
        if (request.is_multipart_form_data()) {
            response.status = kUnsupportedType;
        } else if (const auto refusal = ReadBody(request, reader, body)) {
            response.status = *refusal;
        } else {
            response.set_content(
                Answer(request, body, handler, access).dump(-1, ' ', false, json::error_handler_t::replace),
                "application/json");
        }
    });
}

json GameServer::Answer(const httplib::Request& request, const std::string& body, Handler handler, Access access) {
    const std::scoped_lock lock(mMutex);
    const int64_t now = SystemTime() + mClockOffset;
    const std::string user = request.get_header_value("userId");
    std::optional<std::string> requestId;
    const auto refuse = [&](Code code, const std::string& message) {
        fmt::print(stderr, "vorn-server: {} refused: {}\n", request.path, message);
        // A refusal is an answer too, which a request sent again must meet; a database that failed is none.
        if (requestId && code != Code::DbErr) Keep(user, *requestId, request.path, {code, "", message}, now);
        return Envelope(code, "", message, now);
    };
    try {
        auto transaction = mStore.Begin();
        Call call{mStore, mCatalog, now, user, nullptr};
        if (access == Access::SessionOnly) Authenticate(mStore, call.user, request.get_header_value("token"));
        if (!body.empty()) call.body = ParseJson(body, Comments::Refused);
        // Only a session proves whose answers these are.
        if (access == Access::SessionOnly) requestId = RequestIdOf(call.body);
        if (requestId) {
            // The game did not hear the first answer, and asks again: it hears the same, and nothing changes twice.
            if (const auto first = FirstAnswer(mStore, user, *requestId, request.path)) {
                return Envelope(first->code, first->data, first->message, now);
            }
        }
        // A stored text that is no UTF-8, such as a record from before records were read, is sent with U+FFFD in its
        // place: refused, it would keep its player from logging in at all.
        const std::string data = handler(call).dump(-1, ' ', false, json::error_handler_t::replace);
        if (requestId) KeepAnswer(mStore, user, *requestId, request.path, {Code::Ok, data, ""}, now);
        transaction.commit();
        return Envelope(Code::Ok, data, "", now);
    } catch (const Refusal& refusal) {
        return refuse(refusal.code, refusal.what());
    } catch (const UnreadableJson&) {
        // Its message may quote the body, which need not be text that a reply can hold.
        return refuse(Code::ClientErr, kUnreadableBody);
    } catch (const json::exception&) {
        return refuse(Code::ClientErr, kUnreadableBody);
    } catch (const SQLite::Exception& error) {
        return refuse(Code::DbErr, error.what());
    }
}

void GameServer::Keep(const std::string& user, const std::string& requestId, const std::string& path,
                      const KeptAnswer& answer, int64_t now) {
    try {
        auto transaction = mStore.Begin();
        KeepAnswer(mStore, user, requestId, path, answer, now);
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        fmt::print(stderr, "vorn-server: the answer to {} is not kept: {}\n", path, error.what());
    }
}

}  // namespace vorn::server
