#pragma once
#include <string>
#include <utility>

#include "engine/core/singleton.h"
#include "server/native/ab_login_native.h"
#include "server/native/ab_native.h"
#include "server/native/core_native.h"

namespace vorn {

/// Starts, ticks and stops the native core, HTTP client and account book, and answers their callbacks.
/// Until `onStart` it does nothing, and no library is opened.
class VexlSdkHandler : public Singleton<VexlSdkHandler>,
                       public Vexl::CoreNative::Listener,
                       public Vexl::AbNative::Listener,
                       public Vexl::AbLoginNative::Listener {
public:
    /// A quit goes straight back to `MgrState_Uninited`; nothing enters `MgrState_WillDestroy`.
    enum class EManagerState { MgrState_Uninited, MgrState_Inited, MgrState_WillDestroy };

    ~VexlSdkHandler() override { onAppQuit(); }

    /// From here on the player's data saves to the account book, loads from it and sends it its actions.
    void onStart(const std::string& deviceID);
    /// Every login result, reply and notice is delivered inside this call.
    void onUpdate();
    void onAppPause(bool isPause);
    void onAppQuit();
    /// Negative if the library cannot be asked; no result will come then.
    static int quicklogin();

    bool IsStarted() const { return EMgrState == EManagerState::MgrState_Inited; }
    /// Whether the last login failed for the account book's store on this device (it could not be opened or
    /// written), rather than for the connection; asking clears it. The library reports why before it tells of the
    /// failure.
    bool TakeStoreFailure() { return std::exchange(mLoginFailedOnStore, false); }

private:
    friend Singleton;
    VexlSdkHandler() = default;

    void OnReportTolmi(const std::string& table, const std::string& data) override;
    void OnAccountBookReport(const std::string& data);
    void NoteAStoreThatIsGone();
    void OnOutSync(Vexl::AbNative::eErrCode outSyncCode, const std::string& outSyncToken) override;
    std::string AsInitAbRecord() override;
    using Vexl::AbLoginNative::Listener::LocalRecord2AbRecord;
    std::string LocalRecord2AbRecord(const std::string& local) override { return local; }
    std::string AbRecord2LocalRecord(const std::string& ab) override { return ab; }
    void AfterLoginSuc(const std::string& userId, const std::string& token, const std::string& scene,
                       int type) override;
    void AfterLoginFail(const std::string& userId) override;
    void Login3rd(int udidType) override;
    void FetchUserInfo3rd(int udidType) override;

    EManagerState EMgrState = EManagerState::MgrState_Uninited;
    /// The core's main receive queue as it was named at the start. Nothing reads it: each post asks the core anew.
    std::string MainRecvQueue;
    bool mLoginFailedOnStore = false;
};

}  // namespace vorn
