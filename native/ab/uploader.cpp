/*
 * Polled from the tick, this drains the journal to the server with one batch in flight at a time.
 * An answer confirms the batch, sets a later time for another try, or stops sending until the
 * refusal is cleared. Exceptions from building a request or reading its answer count as failures
 * to retry.
 */
#include "ab/uploader.h"

#include <algorithm>

namespace vexl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Every destroyed brick is an action and a save; this long they are gathered.
constexpr auto kGatherTime = 1s;
constexpr auto kLongestPause = 15s;

bool MayPass(int code) {
    return code == kHttpError || code == kHttpJsonError || code == kServerError || code == kDbError;
}

}  // namespace

void Uploader::Tick() {
    if (mIsSending || mIsRefused) return;
    if (!mJournal.HasUnsent()) return mDue.reset();
    // Later changes do not move a time already set, so a steady stream of them cannot hold back
    // the sending.
    if (!mDue) mDue = Clock::now() + kGatherTime;
    if (Clock::now() < *mDue) return;
    try {
        Send();
    } catch (const std::exception& error) {
        TryLater(error.what());
    }
}

void Uploader::Send() {
    const Batch batch = mJournal.NextBatch();
    json actions = json::array();
    for (const Action& action : batch.actions) actions.push_back({{"key", action.key}, {"content", action.content}});
    const json body = {{"batchId", batch.id},
                       {"baseRevision", mJournal.Revision()},
                       {"record", mGame.ToServerForm(batch.record)},
                       {"actions", std::move(actions)}};
    mLink.Post(mLink.syncUrl + "/sync", body, [this](int code, const json& data) {
        mIsSending = false;
        try {
            OnAnswer(code, data);
        } catch (const std::exception& error) {
            TryLater(error.what());
        }
    });
    // Set only once `Post` has returned: had it thrown, a flag already set would block each later
    // tick, as no answer would come to clear it.
    mIsSending = true;
    // A backlog goes out batch after batch; anything else is gathered anew.
    if (!mJournal.HasUnsealed()) mDue.reset();
}

void Uploader::OnAnswer(int code, const json& data) {
    if (code == kOk) {
        mJournal.Confirm(WholeNumber<int64_t>(data.at("revision")));
        mFailures = 0;
    } else if (MayPass(code)) {
        TryLater("code " + std::to_string(code));
    } else {
        mIsRefused = true;
        mGame.isWaitingForRestart = true;
        Report("ab", {{"event", "sync"}, {"result", "refused with code " + std::to_string(code)}});
        mGame.sync.Tell(&VexlAbCallbacks::OnOutSync, code, std::string(mJournal.BatchId()).c_str());
    }
}

void Uploader::TryLater(const std::string& reason) {
    Report("ab", {{"event", "sync"}, {"result", reason}});
    // The pause grows by a second with each failure in a row, 1 s, 2 s, 3 s, and stays at 15 s
    // from the fifteenth on.
    mDue = Clock::now() + std::min<Clock::duration>(++mFailures * kGatherTime, kLongestPause);
}

}  // namespace vexl
