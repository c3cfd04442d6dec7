#pragma once
#include <string>
#include <vector>

#include "server/native/native_library.h"
#include "server/native/object_store.h"

/// The bindings to the half of vexlab that logs in and keeps the record.
namespace vorn::Vexl::AbLoginNative {

inline constexpr std::string_view Dll = "vexlab";

enum class EUdidType {
    UdidType_None = 0,
    UdidType_Local = 1,
    UdidType_Guest = 2,
    UdidType_Facebook = 2001,
    UdidType_GooglePlay = 2002,
};

/// Only a game that installs binary records needs the conversions from and to bytes.
class Listener : public virtual NativeTarget {
public:
    /// The record of a new player.
    virtual std::string AsInitAbRecord() = 0;
    virtual std::string LocalRecord2AbRecord(const std::string& local) = 0;
    virtual std::string AbRecord2LocalRecord(const std::string& ab) = 0;
    virtual std::string LocalRecord2AbRecord(const char* /*local*/, int /*len*/) { return {}; }
    virtual std::vector<char> AbRecord2LocalRecord2(const std::string& /*ab*/) { return {}; }

    virtual void AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene,
                               int type) = 0;
    virtual void AfterLoginFail(const std::string& userId) = 0;

    virtual void Login3rd(int udidType) = 0;
    virtual void Logout3rd(int /*udidType*/) {}
    virtual void FetchUserInfo3rd(int udidType) = 0;
    virtual void PauseGame() {}
    virtual void ResumeGame() {}
};

int vexlablogin_install(Listener& listener, bool isBinaryLocalRecord);
int vexlablogin_uninstalls();
/// Where the library keeps the record and the unsent actions.
int vexlablogin_setStorageFile(const std::string& path);
int vexlablogin_setSyncUrl(const std::string& loginUrl, const std::string& gameUrl, const std::string& prefix);
int vexlablogin_setNecessaryHeaders(int gameid, const std::string& channelId, const std::string& deviceId);

/// Each is answered in a later tick, by `AfterLoginSuc` or `AfterLoginFail`.
int vexlablogin_quickLogin();
int vexlablogin_login(EUdidType udidType);
int vexlablogin_reLogin();
int vexlablogin_rePull();

int vexlablogin_afterGet3rdLoginData(const std::string& json);
int vexlablogin_afterFetch3rdUserInfo(const std::string& json);

/// The whole record, however long; "" when there is none.
std::string vexlablogin_loadStringRecord();
int vexlablogin_loadByteRecord(char* out, int bufSize);
int vexlablogin_saveStringRecord(const std::string& record);
int vexlablogin_saveByteRecord(const char* record, int len);

}  // namespace vorn::Vexl::AbLoginNative
