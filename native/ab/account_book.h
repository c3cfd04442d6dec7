#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ab/game.h"
#include "ab/journal.h"
#include "ab/server_link.h"
#include "ab/uploader.h"
#include "core/loop.h"

namespace vexl {

/// Logs in, settles whose record counts (this device's or the server's), and runs the uploads in between.
class AccountBook : public Service, public std::enable_shared_from_this<AccountBook> {
public:
    static constexpr int kDeviceIdentity = 1;

    Game game;
    ServerLink link;
    std::string storageFile;
    std::string deviceId;
    bool isRunning = true;

    void Login(int udidType);
    void LoginAgain() { Login(mUdidType); }
    void TakeThirdPartyLogin(const std::string& text);
    void TakeThirdPartyUser(const std::string& text);
    void Pull();
    /// Takes a session that was opened elsewhere.
    void SetSession(Session session);

    /// Throws before the first login.
    Journal& UsersJournal() { return mJournal.value(); }
    bool IsSyncing() const;
    bool IsOutOfSync(const std::string& userId) const;
    void ClearOutOfSync();
    void Hurry();

    void Tick() override;
    void OnPauseOrResume() override { Hurry(); }

private:
    /// What becomes of unsent progress when another device has moved the server's record on.
    enum class Conflict { Report, TakeServers };
    /// What a failed login is blamed on, for the game to tell the player.
    enum class Cause { Login, Store };

    void StopUploads();
    void StartUploads();
    bool MayUpload() const;
    void CheckStore();
    void OpenJournal();
    void AskThirdPartyForLogin();
    void AskThirdPartyForUser();
    void PostLogin();
    void PostPull();
    void Ask(const std::string& url, const nlohmann::json& body, Conflict conflict);
    void Accept(const nlohmann::json& account, Conflict conflict);
    void Reconcile(const nlohmann::json& account, Conflict conflict);
    void Fail(const std::string& reason, Cause cause = Cause::Login);
    void TellFailure(int attempt);

    int mUdidType = kDeviceIdentity;
    int mAttempt = 0;  ///< Counts the logins and pulls asked for, so that a failure told late is told of its own.
    nlohmann::json mThirdParty;
    void (AccountBook::*mNextStep)() = nullptr;  ///< Waits for the tick, the only time at which the game is called.
    std::optional<Journal> mJournal;
    std::optional<Uploader> mUploader;
    bool mIsUploading = false;  ///< False while a login is under way, or has failed.
};

}  // namespace vexl
