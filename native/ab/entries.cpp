/*
 * Turns the game's C calls into calls on one shared account book, made by the first install and
 * dropped with the last uninstall. Settings are stored on the book, logins and pulls wait for its
 * next tick, and records and actions go straight to the current user's journal. The storage file
 * and addresses must therefore be set before a login, and a session must have opened the journal
 * before anything is saved or loaded.
 */
#include <memory>

#include "ab/account_book.h"
#include "common/boundary.h"
#include "vexl/ab.h"

using namespace vexl;

namespace {

// Lives while either of the two tables is installed.
std::shared_ptr<AccountBook> sBook;

template <class Body>
int WithBook(Body body) {
    return Guarded([&] {
        Require(sBook != nullptr, "not installed");
        return body(*sBook);
    });
}

template <class Table>
int Install(Table Game::*listener, int handle, const void* table, int tableSize) {
    return Guarded([&] {
        // The tables may come in either order; the second finds the first one's book. It must be
        // held by a shared_ptr, as the book takes weak pointers to itself.
        if (!sBook) AddService(sBook = std::make_shared<AccountBook>());
        (sBook->game.*listener).Install(handle, table, tableSize);
    });
}

template <class Table>
int Uninstall(Table Game::*listener) {
    return WithBook([&](AccountBook& book) {
        (book.game.*listener).Uninstall();
        // Nothing may touch `book` after this. The next install starts a new one, without the
        // addresses, headers or session set here.
        if (!book.game.login.IsInstalled() && !book.game.sync.IsInstalled()) sBook.reset();
    });
}

/// A change that cannot be written is reported, for the game does not look at the result.
template <class Change>
int Write(Change change) {
    return WithBook([&](AccountBook& book) {
        try {
            // Inside the try, so that a save with no journal open yet is reported too.
            change(book.UsersJournal());
        } catch (const std::exception& error) {
            Report("ab", {{"event", "save"}, {"result", error.what()}});
            throw;
        }
    });
}

void NameGame(AccountBook& book, int gameid, const char* channelId) {
    book.link.gameHeaders.Set("gameId", std::to_string(gameid));
    book.link.gameHeaders.Set("channelId", Text(channelId));
}

}  // namespace

int vexlablogin_install(int handle, const void* table, int tableSize) {
    return Install(&Game::login, handle, table, tableSize);
}

int vexlablogin_uninstall() {
    return Uninstall(&Game::login);
}

int vexlablogin_setStorageFile(const char* path) {
    return WithBook([&](AccountBook& book) { book.storageFile = Text(path); });
}

int vexlablogin_setSyncUrl(const char* loginUrl, const char* gameUrl, const char* prefix) {
    return WithBook([&](AccountBook& book) {
        // With prefix "p", logins go to loginUrl + "/p/login" and pulls to gameUrl + "/p/ab/pull".
        book.link.loginUrl = Text(loginUrl) + "/" + Text(prefix) + "/login";
        book.link.syncUrl = Text(gameUrl) + "/" + Text(prefix) + "/ab";
    });
}

int vexlablogin_setNecessaryHeaders(int gameid, const char* channelId, const char* deviceId) {
    return WithBook([&](AccountBook& book) {
        NameGame(book, gameid, channelId);
        book.deviceId = Text(deviceId);
    });
}

int vexlablogin_quickLogin() {
    return vexlablogin_login(AccountBook::kDeviceIdentity);
}

int vexlablogin_login(int udidType) {
    // Success means only that the login is queued; its outcome comes through AfterLoginSuc or
    // AfterLoginFail.
    return WithBook([&](AccountBook& book) { book.Login(udidType); });
}

int vexlablogin_reLogin() {
    return WithBook([](AccountBook& book) { book.LoginAgain(); });
}

int vexlablogin_rePull() {
    // Unlike a login, a pull lets a newer server record replace unsent progress, which the journal
    // sets aside.
    return WithBook([](AccountBook& book) { book.Pull(); });
}

int vexlablogin_afterGet3rdLoginData(const char* json) {
    return WithBook([&](AccountBook& book) { book.TakeThirdPartyLogin(Text(json)); });
}

int vexlablogin_afterFetch3rdUserInfo(const char* json) {
    return WithBook([&](AccountBook& book) { book.TakeThirdPartyUser(Text(json)); });
}

int vexlablogin_loadByteRecord(char* out, int bufSize) {
    return WithBook([&](AccountBook& book) {
        const std::string& record = book.UsersJournal().Record();
        // The size is returned even when nothing is copied, so the caller can come back with more
        // room: 100 bytes need a bufSize of at least 101. std::cmp_less keeps a negative bufSize
        // from counting as a huge unsigned one.
        if (std::cmp_less(record.size(), bufSize)) CopyTextOut(record, out, bufSize);
        return record.size();
    });
}

int vexlablogin_saveByteRecord(const char* record, int len) {
    return Write([&](Journal& journal) {
        // An empty record stands for none at all, and the next login would put a new one in its
        // place.
        Require(len > 0, "empty record");
        journal.SaveRecord(std::string(Bytes(record, len)));
    });
}

int vexlablogin_saveStringRecord(const char* record) {
    return vexlablogin_saveByteRecord(record, record ? static_cast<int>(std::strlen(record)) : 0);
}

int vexlab_install(int handle, const void* table, int tableSize) {
    return Install(&Game::sync, handle, table, tableSize);
}

int vexlab_uninstall() {
    return Uninstall(&Game::sync);
}

int vexlab_httpAb(const char* url, const char* content) {
    return Write([&](Journal& journal) { journal.AddAction({Text(url), Text(content)}); });
}

int vexlab_run() {
    return WithBook([](AccountBook& book) { book.isRunning = true; });
}

int vexlab_quit() {
    // Holds back uploads only; changes still reach the journal.
    return WithBook([](AccountBook& book) { book.isRunning = false; });
}

int vexlab_startForceSync(int) {
    return WithBook([](AccountBook& book) { book.Hurry(); });
}

int vexlab_isSyncing() {
    return sBook && sBook->IsSyncing();
}

int vexlab_clearWaitingRestartGame() {
    return WithBook([](AccountBook& book) { book.game.isWaitingForRestart = false; });
}

int vexlab_clearOutSync() {
    return WithBook([](AccountBook& book) { book.ClearOutOfSync(); });
}

int vexlab_needFix(const char* userId) {
    return WithBook([&](AccountBook& book) { return book.IsOutOfSync(Text(userId)); }) > 0;
}

int vexlab_setAccount(const char* userId, const char* token, const char* scene) {
    // Opens the journal at once, not at the tick, so the storage file must already be set.
    return WithBook([&](AccountBook& book) { book.SetSession({Text(userId), Text(token), Text(scene)}); });
}

int vexlab_setSyncUrl(const char* url) {
    // Taken whole, with no prefix or "/ab" added.
    return WithBook([&](AccountBook& book) { book.link.syncUrl = Text(url); });
}

int vexlab_setNecessaryHeaders(int protocolVer, int gameid, const char* channelId) {
    return WithBook([&](AccountBook& book) {
        NameGame(book, gameid, channelId);
        book.link.gameHeaders.Set("protocolVer", std::to_string(protocolVer));
    });
}

int vexlab_addHeader(const char* header, const char* value) {
    return WithBook([&](AccountBook& book) { book.link.extraHeaders.Set(Text(header), Text(value)); });
}

int vexlab_clearHeader() {
    return WithBook([](AccountBook& book) { book.link.extraHeaders = {}; });
}
