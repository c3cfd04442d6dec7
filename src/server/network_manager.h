#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/modules/module.h"
#include "server/native/ab_native.h"
#include "server/native/http_native.h"
#include "server/requests/http_request.h"
#include "server/requests/pending_requests.h"

namespace vorn {

/// The session module. Offline it only loads the record and opens the main menu. Online it logs in, posts the game's
/// requests, and leads the player through a dialog back to a good session whenever the server refuses something.
class NetworkManager : public SubModule<NetworkManager> {
public:
    /// Releases the start logo.
    bool Init() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;
    void OnApplicationPause(bool pause) override;
    void Fini() override;

    // The session (network_manager.cpp)

    /// Called by the start logo as it fades. Leads to the main menu: at once, or online after the login.
    void BeginLogin();
    void LoginResult(bool result, const std::string& userId, const std::string& token, const std::string& scene);
    /// The server has refused a request or the record: ends the battle and asks the player to reconnect.
    void DataOutSync(Vexl::AbNative::eErrCode outSyncCode, const std::string& outSyncToken);
    void OnOutSyncConfirm();
    void OnReLogin();

    /// Whether a login, a request or an upload of the record awaits the server, which takes real time, not frames.
    bool IsReplyDue() const;

    // Requests (requests/posting.cpp). Each gives a key for `RemoveRequest`, or "" if nothing was sent, as offline.

    /// Posts an empty body.
    std::string SendHttpRequest(std::string_view funName, HttpCallback callback);
    /// Posts the record's fields; the reply goes to its `callback`. The record need not outlive the call. A request
    /// that changes what the server keeps waits in the profile for its answer, and its callback hears that answer
    /// only within this run; see `PendingRequests`.
    std::string SendHttpRequest(std::string_view funName, const HttpRequestBase& request);
    /// The request's callback will not run. An error code in its reply still opens the session's dialog.
    void RemoveRequest(const std::string& key);
    /// Whether a request of that name, which changes what the server keeps, still waits for its answer.
    bool IsPending(std::string_view funName) const { return mPending.Has(funName); }

    // Reply handlers (requests/reply_handlers.cpp), in the form of `HttpCallback`

    /// For "signInfo" and "doSign". Raises `SignState`, and queues the sign-in view if today is not signed yet.
    void SignPostCallback(bool dataOk, const std::string& data, int64_t serverTime);
    /// For "doLogin". Raises `ActivityChange`, and asks for the activity list.
    void LoginPostCallback(bool dataOk, const std::string& data, int64_t serverTime);
    /// For "activityList". Raises `ActivityChange`.
    void ActivityPostCallback(bool dataOk, const std::string& data, int64_t serverTime);
    /// For "doVideo". Raises `SignState`.
    void VideoPostCallback(bool dataOk, const std::string& data, int64_t serverTime);

private:
    friend Singleton;
    NetworkManager() = default;

    /// Opens the wait view and makes one of the account book's login calls.
    void AwaitLogin(int (*request)());
    void RetryLogin();
    void Reconnect(int (*request)());
    void EnterGame(const std::string& userId, const std::string& token, const std::string& scene);
    void PostDailyRequests();
    std::string Post(std::string_view funName, const std::string& body, HttpCallback callback);
    /// Why the body did not go out, if it did not; `onReply` runs if it did.
    std::optional<std::string> PostBody(std::string_view funName, const std::string& body,
                                        const Vexl::HttpNative::HttpCallbackDelegate& onReply);
    void SendPending();

    /// By key: posted, and neither answered nor cancelled.
    std::map<std::string, std::shared_ptr<HttpRequestBase>> mRequestList;
    PendingRequests mPending;
    uint64_t mRequestCount = 0;
    bool mFirstConnect = false;
    bool mIsLoggingIn = false;
};

}  // namespace vorn
