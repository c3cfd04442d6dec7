#pragma once
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexl {

struct Action {
    std::string key;
    std::string content;
};

/// Changes that go to the server together. Once sealed, a batch stays the same until the server has it,
/// so the server can tell a repeat by its id.
struct Batch {
    std::string id;
    std::string record;
    std::vector<Action> actions;
};

/// One user's record on disk, with all that the server has not confirmed yet. Every change is one transaction.
class Journal {
public:
    Journal(const std::string& file, std::string userId);

    const std::string& UserId() const { return mUserId; }
    const std::string& Record() const { return mState.record; }
    /// The revision of the server's record from which this one descends.
    int64_t Revision() const { return mState.revision; }
    /// Empty unless a sealed batch waits for its confirmation.
    const std::string& BatchId() const { return mState.batchId; }
    bool HasUnsealed() const { return mState.isDirty; }
    bool HasUnsent() const { return mState.isDirty || !mState.batchId.empty(); }

    void SaveRecord(std::string record);
    void AddAction(const Action& action);

    /// The sealed batch; if there is none, the record and the oldest actions are sealed into one.
    Batch NextBatch();
    /// The server has the sealed batch, as that revision.
    void Confirm(int64_t revision);

    /// Takes the server's record. One with unsent changes is set aside in the file rather than erased, beside those
    /// set aside before; only the oldest of many are dropped.
    void Replace(std::string record, int64_t revision);
    /// Keeps this record, to be sent on top of that revision.
    void Rebase(int64_t revision);

private:
    struct State {
        std::string record;
        int64_t revision = 0;
        bool isDirty = false;  ///< Something has changed that is in no batch yet.
        std::string batchId;
        int64_t batchEnd = 0;  ///< The number of the batch's last action.
    };

    template <class Change>
    void Commit(Change change);
    void Seal();

    SQLite::Database mDatabase;
    std::string mUserId;
    State mState;
};

}  // namespace vexl
