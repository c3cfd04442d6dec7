/// vexlhttp: an HTTP client. Requests go out one after another, in the order they were made.
#pragma once
#include "vexl/export.h"

enum VexlHttpType { VEXL_HTTP_GET, VEXL_HTTP_POST, VEXL_HTTP_HEAD, VEXL_HTTP_PUT, VEXL_HTTP_DELETE, VEXL_HTTP_UNKNOWN };

struct VexlHttpCallbacks {
    /// `code` is the HTTP status, or -1 when no reply came; `ok` is set for a 2xx status only.
    void (*OnHttpCallback)(int handle, int ok, const char* url, int code, const char* body, int other);
};

VEXL_ENTRY int vexlhttp_install(const void* table, int tableSize);
/// Abandons the requests under way; the table is not called again.
VEXL_ENTRY int vexlhttp_uninstall(void);

/// A request that is accepted is answered exactly once, through the receive queue `replyLoop`.
VEXL_ENTRY int vexlhttp_httpPost(const char* url, const char* content, const char* replyLoop, int other, int handle);
VEXL_ENTRY int vexlhttp_httpGet(const char* url, const char* replyLoop, int other, int handle);

/// Sets a header for every later request of one method. A header set again replaces the old one.
VEXL_ENTRY int vexlhttp_addHeader(int httpType, const char* header, const char* value);
VEXL_ENTRY int vexlhttp_clearHeader(int httpType);
/// In seconds. `readTimeout` covers the rest of the exchange.
VEXL_ENTRY int vexlhttp_setTimeout(int connectTimeout, int readTimeout);

/// The same queues as the core's.
VEXL_ENTRY int vexlhttp_createRecvQueue(const char* namedGuid);
VEXL_ENTRY int vexlhttp_tickRecvQueue(const char* namedGuid);
VEXL_ENTRY int vexlhttp_destroyRecvQueue(const char* namedGuid);
