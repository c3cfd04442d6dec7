/*
 * Offers the HTTP client to C callers through a single optional Installation, which
 * vexlhttp_install must create before requests or settings are accepted. WhenInstalled runs the
 * entries' bodies under one mutex. A request takes copies of the current headers and timeouts, and
 * its answer reaches the callback table from a tick of the reply queue.
 */
#include <array>
#include <mutex>

#include "common/boundary.h"
#include "core/loop.h"
#include "http/client.h"
#include "vexl/core.h"
#include "vexl/http.h"

using namespace vexl;

namespace {

struct Installation {
    VexlHttpCallbacks callbacks{};
    // Indexed by VexlHttpType. VEXL_HTTP_UNKNOWN is 5, so 0 (GET) to 4 (DELETE) are the valid
    // places.
    std::array<Headers, VEXL_HTTP_UNKNOWN> headers;
    Timeouts timeouts;
    HttpClient client;
};

// Locked, because a thread with a receive queue of its own makes its own requests.
std::mutex sMutex;
std::optional<Installation> sInstalled;

// Without an installation, value() throws and Guarded turns that into a failure code. The body
// runs with sMutex held, so it must not call an entry that locks it again.
template <class Body>
int WhenInstalled(Body body) {
    return Guarded([&] {
        const std::scoped_lock lock(sMutex);
        body(sInstalled.value());
    });
}

int Send(VexlHttpType type, const char* url, const char* content, const char* replyLoop, int other, int handle) {
    return WhenInstalled([&](Installation& http) {
        // Checked before the request is accepted, while the caller can still be told that its
        // answer would have nowhere to go.
        Require(HasQueue(Text(replyLoop)), "no such queue");
        HttpRequest request{Text(url), std::nullopt, http.headers[type], http.timeouts};
        // The presence of a body is what makes it a POST, so an empty content still counts.
        if (type == VEXL_HTTP_POST) request.body = Text(content);
        // The answer captures copies and no reference to the Installation. It runs without sMutex,
        // so the callback may make further requests.
        http.client.Send(std::move(request), replyLoop,
                         [callbacks = http.callbacks, address = Text(url), other, handle](const HttpReply& reply) {
                             callbacks.OnHttpCallback(handle, reply.IsOk(), address.c_str(), reply.status,
                                                      reply.body.c_str(), other);
                         });
    });
}

}  // namespace

int vexlhttp_install(const void* table, int tableSize) {
    return Guarded([&] {
        const auto callbacks = ReadTable<VexlHttpCallbacks>(table, tableSize);
        const std::scoped_lock lock(sMutex);
        Require(!sInstalled, "already installed");
        // The table is filled in before the lock is released, so no request can copy an empty one.
        sInstalled.emplace().callbacks = callbacks;
    });
}

int vexlhttp_uninstall() {
    // Destroying the client joins its thread, so this blocks, with the lock held, until the
    // transfer under way has been broken off.
    return WhenInstalled([](Installation&) { sInstalled.reset(); });
}

int vexlhttp_httpPost(const char* url, const char* content, const char* replyLoop, int other, int handle) {
    return Send(VEXL_HTTP_POST, url, content, replyLoop, other, handle);
}

int vexlhttp_httpGet(const char* url, const char* replyLoop, int other, int handle) {
    return Send(VEXL_HTTP_GET, url, nullptr, replyLoop, other, handle);
}

int vexlhttp_addHeader(int httpType, const char* header, const char* value) {
    // at() throws for a type outside 0 to 4; a negative one becomes a huge index and is refused
    // too.
    return WhenInstalled([&](Installation& http) { http.headers.at(httpType).Set(Text(header), Text(value)); });
}

int vexlhttp_clearHeader(int httpType) {
    return WhenInstalled([&](Installation& http) { http.headers.at(httpType) = {}; });
}

int vexlhttp_setTimeout(int connectTimeout, int readTimeout) {
    return WhenInstalled([&](Installation& http) {
        // libcurl takes a total time of 0 as no limit, and an endless request would hold back
        // those queued behind it.
        Require(connectTimeout > 0 && readTimeout > 0, "a request must end");
        http.timeouts = {std::chrono::seconds(connectTimeout), std::chrono::seconds(readTimeout)};
    });
}

int vexlhttp_createRecvQueue(const char* namedGuid) {
    return vexlcore_createRecvQueue(namedGuid);
}

int vexlhttp_tickRecvQueue(const char* namedGuid) {
    return vexlcore_tickRecvQueue(namedGuid);
}

int vexlhttp_destroyRecvQueue(const char* namedGuid) {
    return vexlcore_destroyRecvQueue(namedGuid);
}
