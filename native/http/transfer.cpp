/*
 * Performs a single HTTP exchange at a time on a libcurl multi handle. Perform sets up an easy
 * handle, Run drives it until it finishes or a stop is requested, and Collect gathers the body on
 * the way. The multi handle outlives the easy handles, and open connections stay with it for
 * reuse. A transfer that fails gives an empty reply with kNoReply, whereas an HTTP error status
 * comes back with its body.
 */
#include "http/transfer.h"

#include <cstdlib>

#include "common/boundary.h"
#include "core/loop.h"

namespace vexl {
namespace {

// 67,108,864 bytes; Collect refuses the chunk that would take a body past this.
constexpr size_t kMaxReplyBytes = 64 << 20;
// The longest single wait; network activity or a wakeup ends it sooner.
constexpr int kPollMilliseconds = 1000;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList ListOf(const Headers& headers) {
    // An empty "Expect" spares a long body the round trip that asks whether it is welcome.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    // Appending to a list that has entries keeps its head, so the returned pointer is not needed.
    // libcurl copies each line.
    for (const auto& [name, line] : headers.LinesByName()) curl_slist_append(list.get(), line.c_str());
    return list;
}

// libcurl's element size is always 1, so count is the number of bytes. Returning fewer than count
// makes libcurl abort the transfer. Guarded keeps a failed allocation from throwing through C
// code.
size_t Collect(char* data, size_t, size_t count, void* target) noexcept {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxReplyBytes) return 0;
    return Guarded([&] { body.append(data, count); }) == 0 ? count : 0;
}

void Configure(CURL* easy, const HttpRequest& request) {
    const Timeouts& timeouts = request.timeouts;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect.count()));
    // This limit covers the whole transfer, connecting included, hence the sum: 10 + 20 = 30
    // seconds by default.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>((timeouts.connect + timeouts.read).count()));
    // A proxy cannot reach a server on this machine, and has no business seeing its tokens.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, ("localhost,127.0.0.1,::1," + Text(std::getenv("no_proxy"))).c_str());
    if (request.body) {
        // The explicit size lets a body contain zero bytes. libcurl does not copy the data, so the
        // request must outlive the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
}

}  // namespace

Transfer::Transfer() {
    // Runs once per process, even if several threads get here together; later instances see the
    // same result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    mMulti.reset(curl_multi_init());
    Require(started == CURLE_OK && mMulti, "libcurl did not start");
}

HttpReply Transfer::Perform(const HttpRequest& request, const std::stop_token& stop) {
    HttpReply reply;
    // libcurl keeps only a pointer to this list. Declared before the easy handle, it is freed
    // after it.
    const HeaderList headers = ListOf(request.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &reply.body);

    if (const CURLcode result = Run(easy.get(), stop); result != CURLE_OK) {
        if (!stop.stop_requested()) Report("httperror", {{"url", request.url}, {"error", curl_easy_strerror(result)}});
        // A fresh reply, so that a partly received body is not passed on.
        return {};
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    if (!reply.IsOk()) Report("httperror", {{"url", request.url}, {"error", "status " + std::to_string(status)}});
    return reply;
}

CURLcode Transfer::Run(CURL* easy, const std::stop_token& stop) {
    if (curl_multi_add_handle(mMulti.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // A stop comes from another thread, and curl_multi_wakeup may be called from there. It ends
    // the poll at once instead of after up to a second.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(mMulti.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(mMulti.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(mMulti.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int remaining = 0;
    // Only one easy handle is ever added, so a message can only be about this one. After a stop
    // there is usually none, and the transfer counts as aborted.
    const CURLMsg* done = curl_multi_info_read(mMulti.get(), &remaining);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The result is copied out first, because removing the handle invalidates the message.
    curl_multi_remove_handle(mMulti.get(), easy);
    return result;
}

}  // namespace vexl
