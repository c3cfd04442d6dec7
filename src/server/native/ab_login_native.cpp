/*
 * Binds the login half of the library in both directions. The game's calls go out through
 * `CallNative`, nearly all under the wrapper's own `__func__`, so renaming a wrapper changes the
 * entry it asks for. The library's calls come in through the functions listed in `sTable`, and
 * each finds its `Listener` by handle through `kRule`. `vexlablogin_install` sets the record
 * format and hands over the table, and `vexlablogin_uninstalls` takes it back.
 */
#include "server/native/ab_login_native.h"

#include "server/native/callback_table.h"
#include "server/native/core_native.h"

namespace vorn::Vexl::AbLoginNative {
namespace {

using CoreNative::vexlcore_store;

// Holds the record of the first several hundred levels; a longer one takes a second call.
constexpr int BUF_SIZE = 8192;

constexpr CallbackRule<Listener> kRule{"ab"};
CallbackTable sTable;
// Set at install and read by both record conversions: it decides whether a local record is handled
// as bytes or as text.
bool IsBinaryLocalRecord = false;

// The listener's text goes to `vexlcore_store`, and the library gets that call's number back. It
// gets 0 if the handle is unknown or the listener throws a standard exception.
int AsInitAbRecord(int handle) {
    return kRule.Run(handle, __func__, [](Listener& to) { return vexlcore_store(to.AsInitAbRecord()); });
}

// The text is built from exactly `len` chars, so zeros inside it are kept and no terminator is
// looked for. The binary branch passes the library's pointer on without a copy.
int LocalRecord2AbRecord(int handle, const char* local, int len) {
    return kRule.Run(handle, __func__, [&](Listener& to) {
        return vexlcore_store(IsBinaryLocalRecord ? to.LocalRecord2AbRecord(local, len)
                                                  : to.LocalRecord2AbRecord(std::string(local, len)));
    });
}

int AbRecord2LocalRecord(int handle, const char* ab, int len) {
    return kRule.Run(handle, __func__, [&](Listener& to) {
        const std::string text(ab, len);
        if (!IsBinaryLocalRecord) return vexlcore_store(to.AbRecord2LocalRecord(text));
        // Bytes travel with an explicit length because they may contain zeros. For an empty vector
        // the length is 0 and `data()` may be null.
        const std::vector<char> bytes = to.AbRecord2LocalRecord2(text);
        return CoreNative::vexlcore_store2(bytes.data(), static_cast<int>(bytes.size()));
    });
}

// A null text reaches the listener as "", since building a `std::string` from null is not allowed.
void AfterLoginSuc(int handle, const char* userId, const char* token, const char* scene, int type) {
    kRule.Run(handle, __func__,
              [&](Listener& to) { to.AfterLoginSuc(FromNative(userId), FromNative(token), FromNative(scene), type); });
}

void AfterLoginFail(int handle, const char* userId) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.AfterLoginFail(FromNative(userId)); });
}

// The number is not checked against `EUdidType`, so a listener can meet one that is no member.
void Login3rd(int handle, int udidType) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.Login3rd(udidType); });
}

void Logout3rd(int handle, int udidType) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.Logout3rd(udidType); });
}

void FetchUserInfo3rd(int handle, int udidType) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.FetchUserInfo3rd(udidType); });
}

void PauseGame(int handle) {
    kRule.Run(handle, __func__, [](Listener& to) { to.PauseGame(); });
}

void ResumeGame(int handle) {
    kRule.Run(handle, __func__, [](Listener& to) { to.ResumeGame(); });
}

}  // namespace

int vexlablogin_install(Listener& listener, bool isBinaryLocalRecord) {
    // Set before the library is called, so that a conversion requested during the install call
    // already sees the right format.
    IsBinaryLocalRecord = isBinaryLocalRecord;
    // The order here is the slot order: `AsInitAbRecord` is slot 0, `ResumeGame` slot 9, and the
    // remaining slots are null. `Fill` erases the function types, so the compiler notices neither
    // a swapped entry nor a changed signature.
    const void* table = sTable.Fill(AsInitAbRecord, LocalRecord2AbRecord, AbRecord2LocalRecord, AfterLoginSuc,
                                    AfterLoginFail, Login3rd, Logout3rd, FetchUserInfo3rd, PauseGame, ResumeGame);
    return CallNative(Dll, __func__, ObjectStore::Lend(listener), table, CallbackTable::MemorySize);
}

int vexlablogin_uninstalls() {
    // The name is written out because the library's entry lacks the wrapper's final "s". The table
    // is freed only after this call, since the library holds its address until then.
    const int result = CallNative(Dll, "vexlablogin_uninstall");
    sTable.Free();
    return result;
}

std::string vexlablogin_loadStringRecord() {
    std::string buf(BUF_SIZE, '\0');
    int length = vexlablogin_loadByteRecord(buf.data(), BUF_SIZE);
    // The result is taken as the full record length, even if the buffer was too small. For 10000
    // the buffer grows to 10001 and the record is loaded again; 8192 also takes this path, as the
    // buffer is kept at least one byte longer than the record.
    if (length >= BUF_SIZE) {
        buf.resize(length + 1);
        length = vexlablogin_loadByteRecord(buf.data(), length + 1);
    }
    // Zero and negative results both give "", and `substr` cuts off the unused tail of the buffer.
    return length > 0 ? buf.substr(0, length) : "";
}

int vexlablogin_setStorageFile(const std::string& path) {
    return CallNative(Dll, __func__, path);
}

int vexlablogin_setSyncUrl(const std::string& loginUrl, const std::string& gameUrl, const std::string& prefix) {
    return CallNative(Dll, __func__, loginUrl, gameUrl, prefix);
}

int vexlablogin_setNecessaryHeaders(int gameid, const std::string& channelId, const std::string& deviceId) {
    return CallNative(Dll, __func__, gameid, channelId, deviceId);
}

int vexlablogin_quickLogin() {
    return CallNative(Dll, __func__);
}

int vexlablogin_login(EUdidType udidType) {
    return CallNative(Dll, __func__, udidType);
}

int vexlablogin_reLogin() {
    return CallNative(Dll, __func__);
}

int vexlablogin_rePull() {
    return CallNative(Dll, __func__);
}

int vexlablogin_afterGet3rdLoginData(const std::string& json) {
    return CallNative(Dll, __func__, json);
}

int vexlablogin_afterFetch3rdUserInfo(const std::string& json) {
    return CallNative(Dll, __func__, json);
}

int vexlablogin_loadByteRecord(char* out, int bufSize) {
    return CallNative(Dll, __func__, out, bufSize);
}

int vexlablogin_saveStringRecord(const std::string& record) {
    return CallNative(Dll, __func__, record);
}

// With `len` given, a binary record may contain zeros.
int vexlablogin_saveByteRecord(const char* record, int len) {
    return CallNative(Dll, __func__, record, len);
}

}  // namespace vorn::Vexl::AbLoginNative
