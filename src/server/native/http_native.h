#pragma once
#include <functional>
#include <string>

#include "server/native/native_library.h"

/// The bindings to vexlhttp, the client that posts the game's requests.
namespace vorn::Vexl::HttpNative {

inline constexpr std::string_view Dll = "vexlhttp";

enum class EHttpType { HTTP_GET, HTTP_POST, HTTP_HEAD, HTTP_PUT, HTTP_DELETE, HTTP_UNKNOWN };

/// `nResultCode` is the HTTP status, or -1 when no reply came.
using HttpCallbackDelegate =
    std::function<void(bool bSuc, const std::string& szUrl, int nResultCode, const std::string& szBody, int other)>;

int vexlhttp_install();
int vexlhttp_uninstalls();

/// The callback holds a handle until it has run. With a negative result nothing was sent, and it will not run.
/// Throws `std::out_of_range` when no handle is free.
int vexlhttp_httpPost(const std::string& url, const std::string& content, HttpCallbackDelegate callback,
                      const std::string& replyLoop, int other);
int vexlhttp_httpGet(const std::string& url, HttpCallbackDelegate callback, const std::string& replyLoop, int other);

int vexlhttp_addHeader(EHttpType httpType, const std::string& header, const std::string& value);
int vexlhttp_clearHeader(EHttpType httpType);
/// In seconds.
int vexlhttp_setTimeout(int connectTimeout, int readTimeout);

int vexlhttp_createRecvQueue(const std::string& namedGuid);
int vexlhttp_tickRecvQueue(const std::string& namedGuid);
int vexlhttp_destroyRecvQueue(const std::string& namedGuid);

}  // namespace vorn::Vexl::HttpNative
