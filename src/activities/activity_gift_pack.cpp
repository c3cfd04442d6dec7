/*
 * Offers gift packs one after another while a scheduled round is open. AnalysisData finds the pack
 * that the stored step names, and a purchase moves the step on and restarts the clock.
 * CurrentPeriod derives from the step, openGiftTime and the server's time whether the pack is on
 * show, and the notifications and OfferEnd both rest on it.
 */
#include "activities/activity_gift_pack.h"

#include <climits>

#include "data/player/player_key.h"
#include "engine/storage/prefs.h"
#include "server/network_manager.h"

namespace vorn {
namespace {

constexpr char kStateKey[] = "giftPackState";
constexpr char kTimeKey[] = "openGiftTime";
constexpr char kNextStepPreference[] = "step";
constexpr char kNoOfferYet[] = "-1";
constexpr char kFirstOffer[] = "1";

constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr int64_t kPauseMs = kDayMs;
constexpr int64_t kShownMs = 2 * kDayMs;
// Two days on show, then four days hidden.
constexpr int64_t kCycleMs = 6 * kDayMs;

/// The server's numbers are kept where no sum with them can overflow.
int64_t NumberOrZero(const std::optional<std::string>& text, int64_t most) {
    // Absent text, text that is no number and negative numbers all give 0.
    return std::clamp<int64_t>(TypeExtend::TryInt64(text.value_or("")).value_or(0), 0, most);
}

}  // namespace

void ConfiGe_Gift::Read(Fields& fields) {
    fields("ID", ID);
    fields("ProductID", ProductID);
    fields("Award", Award);
    fields("Cost", Cost);
    fields("openLevel", openLevel);
}

Activity_GiftPack::Activity_GiftPack() {
    mObserver.BindEvt(DataEvt::GiftState, {this, &Activity_GiftPack::OnGiftObtained});
}

void Activity_GiftPack::Reload() {
    mSchedule.Read(kId);
    AnalysisData();
}

void Activity_GiftPack::AnalysisData() {
    const auto* round = mSchedule.Current();
    // Open means only that a round is running. If the step names no pack in it, mCurrentConfige
    // stays empty and there is no period.
    mIsOpen = round != nullptr;
    mCurrentConfige.reset();
    if (!round) return;
    mCloseTime = round->closeTime;
    step = UserValue(kStateKey).value_or("");
    const ConfiGe_Gift* current = step.empty() ? nullptr : round->Named(step);
    if (!current) return;

    mCurrentConfige = *current;
    if (step == kNoOfferYet) return OpenFirstOffer();
    openGiftTime = NumberOrZero(UserValue(kTimeKey), INT64_MAX / 2);
}

void Activity_GiftPack::OpenFirstOffer() {
    SaveOpenGiftTime();
    SetState(kFirstOffer, "curGiftState");
}

void Activity_GiftPack::OnGiftObtained() {
    // The observer also listens while the activity is closed.
    if (!mIsOpen) return;
    // The cap at INT_MAX - 1 leaves room for the 1 that is added. Step "1" becomes 2, and a step
    // that is no number becomes 1.
    const int next = static_cast<int>(NumberOrZero(step, INT_MAX - 1)) + 1;
    Prefs::Instance().SetInt(kNextStepPreference, next);
    SetState(std::to_string(next), "buyGiftState");
    SaveOpenGiftTime();
    // Must come before AnalysisData: after the last pack that call leaves mCurrentConfige empty,
    // and no event would be sent.
    GiftTimeChange();
    AnalysisData();  // that may have been the last pack
}

void Activity_GiftPack::SetState(std::string state, const char* report) {
    step = std::move(state);
    SetUserValue(kStateKey, step);
    HttpRequestGift request;
    request.curGiftState = report;
    NetworkManager::Instance().SendHttpRequest("giftStateParameter", request);
}

void Activity_GiftPack::SaveOpenGiftTime() {
    // The preference is a float, so the time is good to about two minutes.
    const auto stored = static_cast<float>(CommonTools::ServerNow());
    Prefs::Instance().SetFloat(PlayerKey::GiftTimeChange, stored);
    // Taken from the rounded value, so that the member, the preference and the user data agree. It
    // can lie about a minute ahead of the clock.
    openGiftTime = static_cast<int64_t>(stored);
    // Before the request, which keeps what the player is shown until the server has heard of it.
    SetUserValue(kTimeKey, std::to_string(openGiftTime));

    HttpRequestGiftTime request;
    request.openGiftTime = kTimeKey;
    NetworkManager::Instance().SendHttpRequest("saveGiftTimePram", request);
}

// The first offer has a single cycle and then no period. Later packs wait a day and then repeat.
// For step "2" opened at day 0, day 8 gives start = 1 + (8 - 1) / 6 * 6 = 7, so the pack is shown
// until day 9; at day 10 it is hidden until day 13.
std::optional<Activity_GiftPack::Period> Activity_GiftPack::CurrentPeriod() const {
    if (!mIsOpen || !mCurrentConfige) return std::nullopt;
    const int64_t now = CommonTools::ServerNow();
    int64_t start = openGiftTime;
    if (step == kFirstOffer) {
        if (now > start + kCycleMs) return std::nullopt;
    } else {
        start += kPauseMs;
        if (now < start) return Period{.shown = false, .end = start};
        // The integer division drops the part of a cycle, which moves start to the beginning of
        // the current one.
        start += (now - start) / kCycleMs * kCycleMs;
    }
    const bool shown = now < start + kShownMs;
    return Period{shown, start + (shown ? kShownMs : kCycleMs)};
}

std::optional<int64_t> Activity_GiftPack::OfferEnd() const {
    const auto period = CurrentPeriod();
    return period && period->shown ? std::optional(period->end) : std::nullopt;
}

// HadBuyGift announces any hidden stretch, including days 2 to 6 of the first offer, when nothing
// has been bought yet. Its value is the time at which that stretch ends.
void Activity_GiftPack::GiftTimeChange() const {
    if (const auto period = CurrentPeriod()) {
        GlobalData::Instance().subject.Notify(period->shown ? DataEvt::ShowGift : DataEvt::HadBuyGift, {period->end});
    }
}

}  // namespace vorn
