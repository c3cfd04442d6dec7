/// vexlab, the account book: logs the player in and keeps the server's copy of the record in step.
/// Call it from the thread that ticks the core. No entry waits for the network, and callbacks come only in a tick.
#pragma once
#include "vexl/export.h"

struct VexlAbLoginCallbacks {
    /// These three answer through `vexlcore_store`: a new player's record, and a record in the other side's form.
    int (*AsInitAbRecord)(int handle);
    int (*LocalRecord2AbRecord)(int handle, const char* local, int len);
    int (*AbRecord2LocalRecord)(int handle, const char* ab, int len);
    void (*AfterLoginSuc)(int handle, const char* userId, const char* token, const char* scene, int type);
    void (*AfterLoginFail)(int handle, const char* userId);
    /// Answer with `vexlablogin_afterGet3rdLoginData`.
    void (*Login3rd)(int handle, int udidType);
    /// The server did not accept the third party's identity.
    void (*Logout3rd)(int handle, int udidType);
    /// Answer with `vexlablogin_afterFetch3rdUserInfo`.
    void (*FetchUserInfo3rd)(int handle, int udidType);
    /// Around the time in which a third party's login has the screen.
    void (*PauseGame)(int handle);
    void (*ResumeGame)(int handle);
};

struct VexlAbCallbacks {
    /// The server refused the batch named `outSyncToken`: 1 when another device has moved the record on, -999 when
    /// the session is over. Nothing more is sent until `vexlab_clearWaitingRestartGame` and a re-pull or re-login.
    void (*OnOutSync)(int handle, int outSyncCode, const char* outSyncToken);
};

VEXL_ENTRY int vexlablogin_install(int handle, const void* table, int tableSize);
VEXL_ENTRY int vexlablogin_uninstall(void);
/// The file that holds the record and the unsent actions. No login succeeds without one. A login finds a file that
/// cannot be read kept aside as FILE.damaged-N, with its log, and a new one in its place; it reports
/// "event=store&result=renewed&keptAs=..." to `OnReportTolmi` before it is answered, and then takes the server's
/// record. A failed login is reported, "event=login&result=...&cause=store" when the file cannot be opened or written
/// and "cause=login" otherwise, before `AfterLoginFail`.
VEXL_ENTRY int vexlablogin_setStorageFile(const char* path);
VEXL_ENTRY int vexlablogin_setSyncUrl(const char* loginUrl, const char* gameUrl, const char* prefix);
VEXL_ENTRY int vexlablogin_setNecessaryHeaders(int gameid, const char* channelId, const char* deviceId);

/// Each of these four is answered by `AfterLoginSuc` or `AfterLoginFail`, unless a later one overtakes it.
/// Progress that the server lacks is kept, except by a re-pull that finds another device's record there.
VEXL_ENTRY int vexlablogin_quickLogin(void);
VEXL_ENTRY int vexlablogin_login(int udidType);
VEXL_ENTRY int vexlablogin_reLogin(void);
VEXL_ENTRY int vexlablogin_rePull(void);
VEXL_ENTRY int vexlablogin_afterGet3rdLoginData(const char* json);
VEXL_ENTRY int vexlablogin_afterFetch3rdUserInfo(const char* json);

/// Returns the record's whole length, or at most 0 when there is none. The record is written, with a NUL after it,
/// only if that length is less than `bufSize`; if not, call again with more room.
VEXL_ENTRY int vexlablogin_loadByteRecord(char* out, int bufSize);
/// The record is on disk when these return.
VEXL_ENTRY int vexlablogin_saveByteRecord(const char* record, int len);
VEXL_ENTRY int vexlablogin_saveStringRecord(const char* record);

VEXL_ENTRY int vexlab_install(int handle, const void* table, int tableSize);
VEXL_ENTRY int vexlab_uninstall(void);
/// Queues an action, on disk; `url` is its key.
VEXL_ENTRY int vexlab_httpAb(const char* url, const char* content);
/// `vexlab_quit` holds the batches back and `vexlab_run` lets them go again. They run from the install on.
VEXL_ENTRY int vexlab_run(void);
VEXL_ENTRY int vexlab_quit(void);
/// Sends what waits at the next tick. No callback answers it, so `handle` is not used.
VEXL_ENTRY int vexlab_startForceSync(int handle);
/// 1 while the server is still to receive, or to refuse, something that was saved.
VEXL_ENTRY int vexlab_isSyncing(void);

VEXL_ENTRY int vexlab_clearWaitingRestartGame(void);
/// Lets a refused batch be tried again without a new login.
VEXL_ENTRY int vexlab_clearOutSync(void);
/// 1 while that user's record is out of sync.
VEXL_ENTRY int vexlab_needFix(const char* userId);

/// For a caller that logs in by other means, and for further headers on the account book's own requests.
VEXL_ENTRY int vexlab_setAccount(const char* userId, const char* token, const char* scene);
VEXL_ENTRY int vexlab_setSyncUrl(const char* url);
VEXL_ENTRY int vexlab_setNecessaryHeaders(int protocolVer, int gameid, const char* channelId);
VEXL_ENTRY int vexlab_addHeader(const char* header, const char* value);
VEXL_ENTRY int vexlab_clearHeader(void);
