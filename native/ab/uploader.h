#pragma once
#include <chrono>
#include <optional>

#include "ab/game.h"
#include "ab/journal.h"
#include "ab/server_link.h"

namespace vexl {

/// Sends a journal's changes to the server, one batch at a time, and keeps trying through an outage.
class Uploader {
public:
    Uploader(Game& game, ServerLink& link, Journal& journal) : mGame(game), mLink(link), mJournal(journal) {}

    void Tick();
    /// Sends at the next tick, without waiting for more changes or for a pause between tries to end.
    void Hurry() { mDue = Clock::now(); }

    /// The server has refused a batch, and would do so again.
    bool IsRefused() const { return mIsRefused; }
    void ClearRefusal() { mIsRefused = false; }

private:
    using Clock = std::chrono::steady_clock;

    void Send();
    void OnAnswer(int code, const nlohmann::json& data);
    void TryLater(const std::string& reason);

    Game& mGame;
    ServerLink& mLink;
    Journal& mJournal;
    std::optional<Clock::time_point> mDue;
    int mFailures = 0;
    bool mIsSending = false;
    bool mIsRefused = false;
};

}  // namespace vexl
