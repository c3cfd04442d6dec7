/*
 * Binds the half of the library that takes actions and syncs them. The game's calls go out through
 * `CallNative`, and the one callback, `OnOutSync`, comes back through `sTable` to the `Listener`
 * lent at install. This table is separate from that of the login bindings, so each half is
 * installed and uninstalled by itself.
 */
#include "server/native/ab_native.h"

#include <map>

#include "server/native/callback_table.h"

namespace vorn::Vexl::AbNative {
namespace {

constexpr CallbackRule<Listener> kRule{"ab"};
CallbackTable sTable;

// An `eErrCode` can hold any int, so a number that is no member still reaches the listener
// unchanged, and `NameOf` then gives "" for it.
void OnOutSync(int handle, int outSyncCode, const char* outSyncToken) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.OnOutSync(eErrCode{outSyncCode}, FromNative(outSyncToken)); });
}

}  // namespace

std::string_view NameOf(eErrCode code) {
    using enum eErrCode;
    // Built at the first call and kept for the run. The views point to string literals, so a
    // returned name stays valid.
    static const std::map<eErrCode, std::string_view> names = {{Mismatch, "Mismatch"},
                                                               {ClientErr, "ClientErr"},
                                                               {ReceiptInvalid, "ReceiptInvalid"},
                                                               {UserIdInvalid, "UserIdInvalid"},
                                                               {ServerErr, "ServerErr"},
                                                               {CacheIdInvalid, "CacheIdInvalid"},
                                                               {HttpErr, "HttpErr"},
                                                               {HttpJsonErr, "HttpJsonErr"},
                                                               {DbErr, "DbErr"}};
    // `at` throws for a missing key, hence the check first: -10 gives "ReceiptInvalid", while -5
    // gives "".
    return names.contains(code) ? names.at(code) : "";
}

int vexlab_install(Listener& listener) {
    // The table belongs to `sTable`, not to the library, and must stay filled until the uninstall
    // call has returned.
    return CallNative(Dll, __func__, ObjectStore::Lend(listener), sTable.Fill(OnOutSync), CallbackTable::MemorySize);
}

int vexlab_uninstalls() {
    // Written out because `__func__` would add a final "s" that the library's entry does not have.
    // Freeing comes last, once the library has been told to stop using the table.
    const int result = CallNative(Dll, "vexlab_uninstall");
    sTable.Free();
    return result;
}

bool vexlab_isSyncing() {
    // Only a result above zero means yes, so a negative one reads as not syncing.
    return CallNative(Dll, __func__) > 0;
}

bool vexlab_needFix(const std::string& userId) {
    // Zero and negative results both mean no, as in `vexlab_isSyncing`.
    return CallNative(Dll, __func__, userId) > 0;
}

int vexlab_httpAb(const std::string& url, const std::string& content) {
    return CallNative(Dll, __func__, url, content);
}

int vexlab_run() {
    return CallNative(Dll, __func__);
}

int vexlab_quit() {
    return CallNative(Dll, __func__);
}

int vexlab_startForceSync(int handle) {
    return CallNative(Dll, __func__, handle);
}

int vexlab_clearWaitingRestartGame() {
    return CallNative(Dll, __func__);
}

int vexlab_clearOutSync() {
    return CallNative(Dll, __func__);
}

int vexlab_setAccount(const std::string& userId, const std::string& token, const std::string& scene) {
    return CallNative(Dll, __func__, userId, token, scene);
}

int vexlab_setSyncUrl(const std::string& url) {
    return CallNative(Dll, __func__, url);
}

int vexlab_setNecessaryHeaders(int protocolVer, int gameid, const std::string& channelId) {
    return CallNative(Dll, __func__, protocolVer, gameid, channelId);
}

int vexlab_addHeader(const std::string& header, const std::string& value) {
    return CallNative(Dll, __func__, header, value);
}

int vexlab_clearHeader() {
    return CallNative(Dll, __func__);
}

}  // namespace vorn::Vexl::AbNative
