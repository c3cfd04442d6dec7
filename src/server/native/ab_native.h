#pragma once
#include <string>

#include "server/native/native_library.h"
#include "server/native/object_store.h"

/// The bindings to the half of vexlab that takes actions and notices when the server's record differs.
namespace vorn::Vexl::AbNative {

inline constexpr std::string_view Dll = "vexlab";

/// Why the server refused. Other numbers can occur.
enum class eErrCode {
    Mismatch = 1,
    ClientErr = -2,
    ReceiptInvalid = -10,
    UserIdInvalid = -999,
    ServerErr = -1000,
    CacheIdInvalid = -1001,
    HttpErr = -1002,
    HttpJsonErr = -1003,
    DbErr = -1004,
};

/// Empty for a number that is none of the members.
std::string_view NameOf(eErrCode code);

class Listener : public virtual NativeTarget {
public:
    virtual void OnOutSync(eErrCode outSyncCode, const std::string& outSyncToken) = 0;
};

int vexlab_install(Listener& listener);
int vexlab_uninstalls();

int vexlab_httpAb(const std::string& url, const std::string& content);
int vexlab_run();
int vexlab_quit();
int vexlab_startForceSync(int handle);
/// Whether the server is still to receive, or to refuse, something that was saved.
bool vexlab_isSyncing();

int vexlab_clearWaitingRestartGame();
int vexlab_clearOutSync();
bool vexlab_needFix(const std::string& userId);

int vexlab_setAccount(const std::string& userId, const std::string& token, const std::string& scene);
int vexlab_setSyncUrl(const std::string& url);
int vexlab_setNecessaryHeaders(int protocolVer, int gameid, const std::string& channelId);
int vexlab_addHeader(const std::string& header, const std::string& value);
int vexlab_clearHeader();

}  // namespace vorn::Vexl::AbNative
