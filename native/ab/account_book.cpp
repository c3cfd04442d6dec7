#include "ab/account_book.h"

#include <SQLiteCpp/Exception.h>

#include "ab/store_file.h"

namespace vexl {
namespace {

using nlohmann::json;
using Slots = VexlAbLoginCallbacks;

bool IsThirdParty(int udidType) {
    constexpr int kFirstThirdParty = 2001;
    return udidType >= kFirstThirdParty;
}

}  // namespace

void AccountBook::Login(int udidType) {
    StopUploads();
    ++mAttempt;
    mUdidType = udidType;
    mThirdParty = nullptr;
    mNextStep = IsThirdParty(udidType) ? &AccountBook::AskThirdPartyForLogin : &AccountBook::PostLogin;
}

void AccountBook::AskThirdPartyForLogin() {
    game.login.Tell(&Slots::PauseGame);
    game.login.Tell(&Slots::Login3rd, mUdidType);
}

void AccountBook::TakeThirdPartyLogin(const std::string& text) {
    Require(IsThirdParty(mUdidType) && !mIsUploading, "no third-party login under way");
    mThirdParty["login"] = text;
    mNextStep = &AccountBook::AskThirdPartyForUser;
}

void AccountBook::AskThirdPartyForUser() {
    game.login.Tell(&Slots::ResumeGame);
    game.login.Tell(&Slots::FetchUserInfo3rd, mUdidType);
}

void AccountBook::TakeThirdPartyUser(const std::string& text) {
    Require(mThirdParty.contains("login") && !mIsUploading, "no third-party login under way");
    mThirdParty["user"] = text;
    mNextStep = &AccountBook::PostLogin;
}

void AccountBook::PostLogin() {
    CheckStore();
    Ask(link.loginUrl, {{"deviceId", deviceId}, {"udidType", mUdidType}, {"thirdParty", mThirdParty}},
        Conflict::Report);
}

void AccountBook::Pull() {
    StopUploads();
    ++mAttempt;
    mNextStep = &AccountBook::PostPull;
}

void AccountBook::PostPull() {
    Ask(link.syncUrl + "/pull", json::object(), Conflict::TakeServers);
}

void AccountBook::StopUploads() {
    link.ForgetAnswers();
    mIsUploading = false;
}

void AccountBook::Ask(const std::string& url, const json& body, Conflict conflict) {
    link.Post(url, body, [this, conflict](int code, const json& account) {
        if (code != kOk) return Fail("code " + std::to_string(code));
        try {
            Accept(account, conflict);
        } catch (const StoreError& error) {
            Fail(error.what(), Cause::Store);
        } catch (const SQLite::Exception& error) {
            // Taking the server's record could not be written, as on a full disk; the change was undone.
            Fail(storageFile + ": " + error.what(), Cause::Store);
        } catch (const json::exception&) {
            // The parser's own words would quote the reply, and with it the token.
            Fail("unreadable reply");
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    });
}

void AccountBook::Accept(const json& account, Conflict conflict) {
    // Only a login opens a session; a pull goes on with the one there is.
    if (account.contains("token")) link.session = {account.at("userId"), account.at("token"), account.at("scene")};
    OpenJournal();
    Reconcile(account, conflict);
    StartUploads();
    Report("ab", {{"event", "login"}, {"result", "ok"}});
    const Session session = link.session;
    game.login.Tell(&Slots::AfterLoginSuc, session.userId.c_str(), session.token.c_str(), session.scene.c_str(),
                    mUdidType);
}

void AccountBook::Reconcile(const json& account, Conflict conflict) {
    Journal& journal = *mJournal;
    const auto revision = WholeNumber<int64_t>(account.at("revision"));
    const std::string record = account.at("record");
    // The batch arrived, and only its confirmation was lost.
    if (!journal.BatchId().empty() && account.at("lastBatchId") == journal.BatchId()) journal.Confirm(revision);

    const bool keepsUnsent = journal.HasUnsent() && conflict == Conflict::Report;
    if (revision < journal.Revision()) {
        journal.Rebase(revision);  // The server has lost what it once confirmed.
    } else if (revision > journal.Revision() && !keepsUnsent) {
        journal.Replace(game.ToLocalForm(record), revision);
    }
    if (journal.Record().empty()) journal.SaveRecord(game.NewRecord());
}

void AccountBook::Fail(const std::string& reason, Cause cause) {
    Report("ab", {{"event", "login"}, {"result", reason}, {"cause", cause == Cause::Store ? "store" : "login"}});
    // Behind the report in the queue, so that the game knows why by the time it hears of the failure.
    Post(kMainQueue, [book = weak_from_this(), attempt = mAttempt] {
        if (const auto self = book.lock()) self->TellFailure(attempt);
    });
}

void AccountBook::TellFailure(int attempt) {
    if (attempt != mAttempt) return;  // A newer login or pull is under way, and will be answered itself.
    if (IsThirdParty(mUdidType)) game.login.Tell(&Slots::Logout3rd, mUdidType);
    game.login.Tell(&Slots::AfterLoginFail, std::string(link.session.userId).c_str());
}

void AccountBook::SetSession(Session session) {
    StopUploads();
    link.session = std::move(session);
    CheckStore();
    OpenJournal();
    StartUploads();
}

/// Before the journal is open: a store that cannot be read is begun anew, and the game hears of it before the
/// answer to the login that found it.
void AccountBook::CheckStore() {
    if (storageFile.empty()) throw StoreError("no storage file");
    if (mJournal) return;
    if (const auto renewed = RenewIfDamaged(storageFile)) {
        Report("ab",
               {{"event", "store"}, {"result", "renewed"}, {"damage", renewed->damage}, {"keptAs", renewed->keptAs}});
    }
}

void AccountBook::OpenJournal() {
    if (storageFile.empty()) throw StoreError("no storage file");
    Require(!link.session.userId.empty(), "no user");
    if (mJournal && mJournal->UserId() == link.session.userId) return;
    mUploader.reset();
    try {
        mJournal.emplace(storageFile, link.session.userId);
    } catch (const std::exception& error) {
        throw StoreError(storageFile + ": " + error.what());
    }
}

void AccountBook::StartUploads() {
    mUploader.emplace(game, link, *mJournal).Hurry();
    mIsUploading = true;
}

bool AccountBook::MayUpload() const {
    return mIsUploading && isRunning && !game.isWaitingForRestart && !mUploader->IsRefused();
}

bool AccountBook::IsSyncing() const {
    return MayUpload() && mJournal->HasUnsent();
}

bool AccountBook::IsOutOfSync(const std::string& userId) const {
    return mUploader && mUploader->IsRefused() && mJournal->UserId() == userId;
}

void AccountBook::ClearOutOfSync() {
    if (mUploader) mUploader->ClearRefusal();
}

void AccountBook::Hurry() {
    if (mUploader) mUploader->Hurry();
}

void AccountBook::Tick() {
    if (const auto step = std::exchange(mNextStep, nullptr)) {
        try {
            (this->*step)();
        } catch (const StoreError& error) {
            Fail(error.what(), Cause::Store);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    if (MayUpload()) mUploader->Tick();
}

}  // namespace vexl
