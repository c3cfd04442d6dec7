#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "server/requests/http_request.h"

namespace vorn {

/// The server's answer to a request that changed what it keeps, also one that arrives at a later start.
struct PendingAnswer {
    std::string name;
    /// What the request sent, as JSON.
    std::string body;
    std::string data;
    int64_t serverTime = 0;
    /// Whether a screen of this run waits for the answer, and so shows it to the player itself.
    bool isWatched = false;
};

/// The requests that change what the server keeps. Each carries an id of its own and stays in the profile until the
/// server has answered it; until then it is sent again with the same id, after a failure and at each login, one at a
/// time and in the order made. The server acts on an id once, so a request acts once however often it arrives, and an
/// answer that pays pays when it first arrives, at whatever start. What the player was shown ahead of the server's
/// word stays shown over what the server reads back in the meantime.
class PendingRequests {
public:
    /// Posts a body, and returns whether it went out; `onReply` hears what came back.
    using Post = std::function<bool(std::string_view name, const std::string& body,
                                    std::function<void(ReplyOutcome, const HttpRespondBase&)> onReply)>;

    /// Whether a request of that name changes what the server keeps.
    static bool IsChange(std::string_view name);

    /// Reads what earlier runs left unanswered. A text that cannot be read is kept aside and logged.
    void Load();
    /// Keeps the request in the profile before anything is sent, and returns its id. Its callback, if any, hears a
    /// successful answer within this run; the request's kind hears it at any start.
    std::string Add(std::string_view name, const HttpRequestBase& request);
    /// The callback of that request will not run.
    void Forget(const std::string& id) { mWatchers.erase(id); }

    /// The requests of that account go out again, the first at once; those of other accounts wait for theirs.
    void Resume(const std::string& user);
    /// Nothing more goes out until `Resume`, as during a login.
    void Hold() { mUser.reset(); }
    /// Sends the next request when it is due.
    void Tick(const Post& post);
    /// Called when a request that had shown the player something ahead of the server's word is refused: what it
    /// showed is then no longer so, and the server's own word is needed.
    std::function<void()> onShownAheadRefused = [] {};
    /// Puts back over the server's user data what the requests not yet answered had shown the player.
    void ShowAhead() const;

    /// Whether a request of that name waits for its answer, of the account that is logged in.
    bool Has(std::string_view name) const;
    bool IsInFlight() const { return mInFlight.has_value(); }
    size_t Count() const { return mEntries.size(); }

    // The stored form, under the preference "vorn_PendingRequests".

    /// A value of the server's user data as the request had shown it.
    struct Shown {
        std::string mainKey;
        std::string key;
        std::string value;
        void Read(Fields& fields);
        void Write(JsonWriter& out) const;
    };
    struct Entry {
        std::string id;
        std::string user;
        std::string name;
        std::string body;
        std::vector<Shown> shownAhead;
        void Read(Fields& fields);
        void Write(JsonWriter& out) const;
    };

private:
    void Store() const;
    /// What of a stored list could not be read: the text of each such entry (or of the whole), and a reason.
    struct Unreadable {
        std::vector<std::string> texts;
        std::string reason;
    };
    /// Takes each entry on its own, so that one that is damaged costs no other.
    Unreadable Read(const std::string& text);
    /// Keeps what could not be read aside, and stores the list without it; the player is told.
    void SetAside(const Unreadable& unreadable);
    void OnReply(const std::string& id, ReplyOutcome outcome, const HttpRespondBase& envelope);
    void Deliver(const Entry& entry, const HttpRespondBase& envelope);
    const Entry* Next() const;

    std::vector<Entry> mEntries;
    std::map<std::string, HttpCallback> mWatchers;
    std::optional<std::string> mUser;
    std::optional<std::string> mInFlight;
    double mRetryAt = 0;
    double mRetryDelay = 0;
};

}  // namespace vorn
