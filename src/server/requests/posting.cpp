#include <stdexcept>

#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "framework/config/game_config.h"
#include "server/native/core_native.h"
#include "server/native/http_native.h"
#include "server/network_manager.h"
#include "server/vexl_sdk_handler.h"

namespace vorn {
namespace {

constexpr std::string_view baseUrl = "/qztvorn/api/";

}  // namespace

std::string NetworkManager::SendHttpRequest(std::string_view funName, HttpCallback callback) {
    return Post(funName, "", std::move(callback));
}

std::string NetworkManager::SendHttpRequest(std::string_view funName, const HttpRequestBase& request) {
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
        mRequestList.erase(key);
        request->RequestCallback(ok, url, code, reply);
    };
    try {
        const std::string url = fmt::format("{}{}{}", GameConfig::Instance()._baseGameUrl(), baseUrl, funName);
        // The reply waits on the queue that each tick empties.
        const std::string replyLoop = Vexl::CoreNative::vexlcore_getMainRecvQueue();
        if (Vexl::HttpNative::vexlhttp_httpPost(url, body, onReply, replyLoop, 0) >= 0) {
            mRequestList.emplace(key, request);
            return key;
        }
        Log::Error("The request {} is dropped: the HTTP client refused it.", funName);
    } catch (const std::out_of_range&) {
        Log::Error("The request {} is dropped: too many await their replies.", funName);
    }
    return "";
}

void NetworkManager::RemoveRequest(const std::string& key) {
    if (const auto entry = mRequestList.extract(key)) entry.mapped()->callback = {};
}

}  // namespace vorn
