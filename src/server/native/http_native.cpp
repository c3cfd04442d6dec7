/*
 * Sends HTTP requests through vexlhttp and brings each reply back to a C++ callback. `Send` keeps
 * the callback in the object store and passes its handle as the last argument; `OnHttpCallback`
 * finds it by that handle, runs it and frees the handle. `vexlhttp_install` gives the library the
 * callback table, and `ObjectStore::Init` must have run before the first request.
 */
#include "server/native/http_native.h"

#include "server/native/callback_table.h"

namespace vorn::Vexl::HttpNative {
namespace {

struct AwaitedReply : NativeTarget {
    explicit AwaitedReply(HttpCallbackDelegate onReply) : callback(std::move(onReply)) {}
    HttpCallbackDelegate callback;
};

constexpr CallbackRule<AwaitedReply> kRule{"http", Log::Level::Warning};
CallbackTable sTable;

void OnHttpCallback(int handle, int ok, const char* url, int code, const char* body, int other) {
    bool wasAwaited = false;
    kRule.Run(handle, __func__, [&](AwaitedReply& reply) {
        wasAwaited = true;
        reply.callback(ok != 0, FromNative(url), code, FromNative(body), other);
    });
    // Handles are shared with the other bindings, so one that led to no waiting reply may belong
    // to another object and is left alone. It stays taken while the callback runs.
    if (wasAwaited) ObjectStore::Remove(handle);
}

/// Calls an entry whose last parameter is the callback's handle.
template <class... Args>
int Send(const char* entry, HttpCallbackDelegate callback, const Args&... args) {
    const int handle = ObjectStore::Store(std::make_shared<AwaitedReply>(std::move(callback)));
    const int result = CallNative(Dll, entry, args..., handle);
    // A refused request or a missing library brings no reply, so nothing else would free the
    // handle.
    if (result < 0) ObjectStore::Remove(handle);
    return result;
}

}  // namespace

int vexlhttp_install() {
    return CallNative(Dll, __func__, sTable.Fill(OnHttpCallback), CallbackTable::MemorySize);
}

int vexlhttp_uninstalls() {
    // The entry's name has no final s, so `__func__` would not find it.
    const int result = CallNative(Dll, "vexlhttp_uninstall");
    // Freed after the call, since the library was given this table at install.
    sTable.Free();
    return result;
}

int vexlhttp_httpPost(const std::string& url, const std::string& content, HttpCallbackDelegate callback,
                      const std::string& replyLoop, int other) {
    return Send(__func__, std::move(callback), url, content, replyLoop, other);
}

int vexlhttp_httpGet(const std::string& url, HttpCallbackDelegate callback, const std::string& replyLoop, int other) {
    return Send(__func__, std::move(callback), url, replyLoop, other);
}

int vexlhttp_addHeader(EHttpType httpType, const std::string& header, const std::string& value) {
    // The type crosses as its number, HTTP_GET as 0 and HTTP_POST as 1, so the order of the
    // enumerators matters.
    return CallNative(Dll, __func__, httpType, header, value);
}

int vexlhttp_clearHeader(EHttpType httpType) {
    return CallNative(Dll, __func__, httpType);
}

int vexlhttp_setTimeout(int connectTimeout, int readTimeout) {
    return CallNative(Dll, __func__, connectTimeout, readTimeout);
}

int vexlhttp_createRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

int vexlhttp_tickRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

int vexlhttp_destroyRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

}  // namespace vorn::Vexl::HttpNative
