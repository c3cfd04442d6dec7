/*
 * Sends requests to the game server along two paths that share PostBody. A request that changes
 * what the server keeps goes into mPending, and SendPending posts it from there and sends it again
 * when needed. Other requests are posted at once, wait in mRequestList for their reply, and are
 * not repeated.
 */
#include <stdexcept>

#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "framework/config/game_config.h"
#include "server/native/core_native.h"
#include "server/native/http_native.h"
#include "server/network_manager.h"
#include "server/requests/http_respond.h"
#include "server/vexl_sdk_handler.h"

namespace vorn {
namespace {

constexpr std::string_view baseUrl = "/qztvorn/api/";

}  // namespace

std::string NetworkManager::SendHttpRequest(std::string_view funName, HttpCallback callback) {
    return Post(funName, "", std::move(callback));
}

// For a change, the returned key is the id of the pending entry, and nothing has been posted yet
// when this returns.
std::string NetworkManager::SendHttpRequest(std::string_view funName, const HttpRequestBase& request) {
    if (!VexlSdkHandler::Instance().IsStarted()) return "";
    if (PendingRequests::IsChange(funName)) return mPending.Add(funName, request);
    return Post(funName, CommonTools::Serialize(request), request.callback);
}

std::string NetworkManager::Post(std::string_view funName, const std::string& body, HttpCallback callback) {
    if (!VexlSdkHandler::Instance().IsStarted()) return "";

    std::string key = std::to_string(++mRequestCount);
    const auto request = std::make_shared<HttpRequestBase>();
    request->callback = std::move(callback);
    // This keeps the request alive until its reply, cancelled or not.
    const auto onReply = [this, key, request](bool ok, const std::string& url, int code, const std::string& reply,
                                              int) {
        // The entry goes before the callback runs, so a RemoveRequest with this key from inside
        // the callback finds nothing and cannot clear the function that is running.
        mRequestList.erase(key);
        request->RequestCallback(ok, url, code, reply);
    };
    // A refusal drops the request for good: its callback never runs, and the caller learns of it
    // by the empty key.
    if (const auto refusal = PostBody(funName, body, onReply)) {
        Log::Error("The request {} is dropped: {}.", funName, *refusal);
        return "";
    }
    mRequestList.emplace(key, request);
    return key;
}

std::optional<std::string> NetworkManager::PostBody(std::string_view funName, const std::string& body,
                                                    const Vexl::HttpNative::HttpCallbackDelegate& onReply) {
    try {
        const std::string url = fmt::format("{}{}{}", GameConfig::Instance()._baseGameUrl(), baseUrl, funName);
        // The reply waits on the queue that each tick empties.
        const std::string replyLoop = Vexl::CoreNative::vexlcore_getMainRecvQueue();
        if (Vexl::HttpNative::vexlhttp_httpPost(url, body, onReply, replyLoop, 0) >= 0) return std::nullopt;
        return "the HTTP client refused it";
    } catch (const std::out_of_range&) {
        return "too many await their replies";
    }
}

// Returning false makes Tick count the attempt as unanswered, so the entry stays and is tried
// again after 2 seconds, then 4, 8 and so on up to 60.
void NetworkManager::SendPending() {
    mPending.Tick([this](std::string_view funName, const std::string& body, auto onReply) {
        const auto refusal = PostBody(
            funName, body, [onReply](bool ok, const std::string& url, int code, const std::string& reply, int) {
                // Judge fills this only for an answered request; with other outcomes it reaches
                // onReply with its defaults.
                HttpRespondBase envelope;
                const ReplyOutcome outcome = HttpRequestBase::Judge(ok, url, code, reply, envelope);
                onReply(outcome, envelope);
            });
        if (refusal) Log::Error("The request {} waits to be sent again: {}.", funName, *refusal);
        return !refusal;
    });
}

void NetworkManager::RemoveRequest(const std::string& key) {
    // The reply handler shares this object, so a late reply is still judged and its errors shown,
    // but there is no callback left to run.
    if (const auto entry = mRequestList.extract(key)) entry.mapped()->callback = {};
    mPending.Forget(key);
}

}  // namespace vorn
