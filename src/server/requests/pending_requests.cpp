#include "server/requests/pending_requests.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <random>

#include "data/json_writer.h"
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "engine/core/notice.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "server/network_manager.h"
#include "server/ports.h"
#include "server/requests/http_respond.h"

namespace vorn {
namespace {

/// A server that is away is asked again after this many seconds, then twice as long each time, up to the last.
constexpr double kFirstRetrySeconds = 2;
constexpr double kLastRetrySeconds = 60;

struct UserDataKey {
    const char* mainKey;
    const char* key;
};

/// A request that changes what the server keeps: what of the server's user data the player is shown ahead of the
/// server's word, and who reads the answer at whatever start it comes.
struct Kind {
    std::string_view name;
    std::vector<UserDataKey> shownAhead;
    void (*read)(const PendingAnswer& answer) = nullptr;
    /// It sends a whole state, which a later request of its kind replaces.
    bool isWhole = false;
};

const std::array<Kind, 7>& Kinds() {
    static const std::array<Kind, 7> kinds{{
        {"savePigRankData", {{"activityData", "pigRankStep"}, {"activityData", "pigCollectCoin"}}, nullptr, true},
        {"giftStateParameter", {{"activityData", "giftPackState"}}},
        {"saveGiftTimePram", {{"activityData", "openGiftTime"}}},
        {"doVideo",
         {{"videos", "signVideo"}},
         [](const PendingAnswer& answer) {
             NetworkManager::Instance().VideoPostCallback(true, answer.data, answer.serverTime);
         }},
        {"saveEvaluation", {}},
        {"doSign",
         {{"Sign", "signtimes"}, {"Sign", "lastsigntime"}},
         [](const PendingAnswer& answer) { ServerPorts::Instance().answers.sign(answer); }},
        {"activityCode", {}, [](const PendingAnswer& answer) { ServerPorts::Instance().answers.giftCode(answer); }},
    }};
    return kinds;
}

const Kind* KindOf(std::string_view name) {
    const auto found = std::ranges::find(Kinds(), name, &Kind::name);
    return found != Kinds().end() ? &*found : nullptr;
}

/// Random, not from the engine's seeded generator: two runs with one seed must not give one account the same ids.
std::string NewId() {
    std::random_device entropy;
    std::uniform_int_distribution<uint64_t> any;
    return fmt::format("{:016x}{:016x}", any(entropy), any(entropy));
}

/// The request's own fields after its id.
struct WithId {
    const std::string& id;
    const HttpRequestBase& request;
    void Write(JsonWriter& out) const {
        out("requestId", id);
        request.Write(out);
    }
};

}  // namespace

void PendingRequests::Shown::Read(Fields& fields) {
    fields.Require("mainKey", mainKey);
    fields.Require("key", key);
    fields.Require("value", value);
}

void PendingRequests::Shown::Write(JsonWriter& out) const {
    out("mainKey", mainKey);
    out("key", key);
    out("value", value);
}

void PendingRequests::Entry::Read(Fields& fields) {
    fields.Require("id", id);
    fields.Require("user", user);
    fields.Require("name", name);
    fields.Require("body", body);
    fields("shownAhead", shownAhead);
}

void PendingRequests::Entry::Write(JsonWriter& out) const {
    out("id", id);
    out("user", user);
    out("name", name);
    out("body", body);
    out("shownAhead", shownAhead);
}

bool PendingRequests::IsChange(std::string_view name) {
    return KindOf(name) != nullptr;
}

void PendingRequests::Load() {
    const std::string text = Prefs::Instance().GetString(PlayerKey::PendingRequests);
    if (text.empty()) return;
    if (const Unreadable unreadable = Read(text); !unreadable.texts.empty()) SetAside(unreadable);
}

PendingRequests::Unreadable PendingRequests::Read(const std::string& text) {
    Unreadable unreadable;
    try {
        const Document document(PlayerKey::PendingRequests, text, Comments::Refused);
        const Field list = document.Root();
        for (size_t index = 0; index < list.Size(); ++index) {
            try {
                Entry entry = list.At(index).As<Entry>();
                if (!IsChange(entry.name)) throw DataError("no request of the server's named \"" + entry.name + "\"");
                mEntries.push_back(std::move(entry));
            } catch (const DataError& error) {
                unreadable.texts.push_back(list.At(index).Value().dump());
                unreadable.reason = error.what();
            }
        }
    } catch (const DataError& error) {
        return {{text}, error.what()};
    }
    return unreadable;
}

void PendingRequests::SetAside(const Unreadable& unreadable) {
    const auto& texts = unreadable.texts;
    const std::string kept = texts.size() == 1 ? texts.front() : fmt::format("[{}]", fmt::join(texts, ","));
    const std::string copy = Prefs::Instance().KeepAside(PlayerKey::DamagedPendingRequests, kept).key;
    Store();
    Log::Error("{} of the requests that waited for the server cannot be read ({}). They are kept as \"{}\".",
               texts.size(), unreadable.reason, copy);
    Notices::Instance().Post(
        "Some changes that waited to reach the server could not be read, and will not be sent. A copy was kept.");
}

std::string PendingRequests::Add(std::string_view name, const HttpRequestBase& request) {
    Entry entry{.id = NewId(), .user = GlobalData::Instance().UserId, .name = std::string(name)};
    entry.body = CommonTools::Serialize(WithId{entry.id, request});
    for (const auto& [mainKey, key] : KindOf(name)->shownAhead) {
        if (auto value = GlobalData::GetUserData(mainKey, key)) entry.shownAhead.push_back({mainKey, key, *value});
    }
    if (request.callback) mWatchers.emplace(entry.id, request.callback);
    // The bank's state is sent whole, so a later one makes an earlier that has not gone out needless.
    if (KindOf(name)->isWhole) {
        std::erase_if(mEntries, [&](const Entry& earlier) {
            return earlier.name == name && earlier.user == entry.user && earlier.id != mInFlight;
        });
    }
    mEntries.push_back(std::move(entry));
    Store();
    // On disk before it can reach the server, so that neither a crash nor a quit can lose what it changes there.
    Prefs::Instance().Commit();
    return mEntries.back().id;
}

void PendingRequests::Store() const {
    if (mEntries.empty()) return Prefs::Instance().DeleteKey(PlayerKey::PendingRequests);
    Prefs::Instance().SetString(PlayerKey::PendingRequests, CommonTools::Serialize(mEntries));
}

void PendingRequests::Resume(const std::string& user) {
    mUser = user;
    mRetryAt = 0;
    mRetryDelay = 0;
    // Made before any login of this run, such a request can only be this account's.
    const auto unowned = std::ranges::count(mEntries, "", &Entry::user);
    for (Entry& entry : mEntries) {
        if (entry.user.empty()) entry.user = user;
    }
    if (unowned > 0) Store();
}

const PendingRequests::Entry* PendingRequests::Next() const {
    const auto found = std::ranges::find(mEntries, mUser, [](const Entry& entry) { return entry.user; });
    return found != mEntries.end() ? &*found : nullptr;
}

void PendingRequests::Tick(const Post& post) {
    if (!mUser || mInFlight || Time::Real() < mRetryAt) return;
    const Entry* next = Next();
    if (!next) return;
    const std::string id = next->id;
    const bool sent = post(next->name, next->body, [this, id](ReplyOutcome outcome, const HttpRespondBase& envelope) {
        OnReply(id, outcome, envelope);
    });
    if (sent) {
        mInFlight = id;
    } else {
        OnReply(id, ReplyOutcome::Unanswered, {});
    }
}

void PendingRequests::OnReply(const std::string& id, ReplyOutcome outcome, const HttpRespondBase& envelope) {
    if (mInFlight == id) mInFlight.reset();
    switch (outcome) {
        case ReplyOutcome::Unanswered:
            mRetryDelay = std::clamp(mRetryDelay * 2, kFirstRetrySeconds, kLastRetrySeconds);
            mRetryAt = Time::Real() + mRetryDelay;
            return;
        case ReplyOutcome::Unheard:
            // The session's dialog leads to a new login, which lets it go again.
            return Hold();
        case ReplyOutcome::Answered:
        case ReplyOutcome::Ended:
            break;
    }
    mRetryDelay = 0;
    const auto found = std::ranges::find(mEntries, id, &Entry::id);
    if (found == mEntries.end()) return;
    const Entry entry = std::move(*found);
    mEntries.erase(found);
    Store();
    if (outcome == ReplyOutcome::Answered) Deliver(entry, envelope);
    mWatchers.erase(entry.id);
    if (outcome == ReplyOutcome::Ended && !entry.shownAhead.empty()) onShownAheadRefused();
}

void PendingRequests::Deliver(const Entry& entry, const HttpRespondBase& envelope) {
    const Kind& kind = *KindOf(entry.name);
    const auto watcher = mWatchers.find(entry.id);
    const bool isWatched = watcher != mWatchers.end() && watcher->second;
    if (!kind.read && !isWatched) return;
    // Without a time the server's clock would be taken to stand at 1970.
    if (envelope.time) *CommonTools::ServerDifTime = *envelope.time - CommonTools::LocalNow();
    const int64_t serverTime = envelope.time.value_or(CommonTools::ServerNow());
    if (kind.read) kind.read({entry.name, entry.body, envelope.data, serverTime, isWatched});
    // The kind may have ended this run's watcher, such as a view that the answer closed.
    if (const auto still = mWatchers.find(entry.id); still != mWatchers.end() && still->second) {
        still->second(true, envelope.data, serverTime);
    }
}

bool PendingRequests::Has(std::string_view name) const {
    return std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.name == name && entry.user == mUser; });
}

void PendingRequests::ShowAhead() const {
    for (const Entry& entry : mEntries) {
        if (entry.user != mUser) continue;
        for (const Shown& shown : entry.shownAhead) GlobalData::UpdateUserData(shown.mainKey, {shown.key, shown.value});
    }
}

}  // namespace vorn
