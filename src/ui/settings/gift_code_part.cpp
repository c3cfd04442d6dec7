/*
 * Sends a typed gift code to the server, grants what comes back and tells the settings about it.
 * Granting and showing are kept apart: the static `PayAnswer` works from the stored request and
 * reply and needs no view, while the callback in `Send` only draws the result through
 * `ShowAnswer`. The entry is reached by taps on the title, whose count and timers belong to the
 * run and not to one view.
 */
#include "ui/settings/gift_code_part.h"

#include <map>

#include "data/actions/actions.h"
#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/scene/routine.h"
#include "engine/widgets/text_input.h"
#include "sdk/sdk_manager.h"
#include "server/network_manager.h"
#include "ui/core/ui_manager.h"
#include "ui/settings/online_account.h"

namespace vorn {
namespace {

constexpr char kRequest[] = "activityCode";
constexpr char kPlatform[] = "Android";
constexpr int kAccepted = 0;
constexpr int kTapsToReveal = 5;
constexpr float kSecondsToTap = 5;
constexpr float kCodeFontSize = 72;
constexpr float kPlaceholderFontSize = 44;

void Grant(const gift& reward) {
    const Record_Prop* row = TableManager::GetProp(reward.itemid);
    if (!row) return;
    // A coin reward adds its amount, but a ball is granted by its ID and its amount is not used.
    // Both return here, so neither reaches `AddProp`.
    if (row->Type == PropType::Coin) return GlobalData::AddCoin(reward.value, false);
    if (row->Type == PropType::Ball) return GlobalData::AddBall(row->ID, false);

    GlobalData::AddProp(row->ID, reward.value);
    if (row->ID == PropId::ADFree) SDKManager::Instance().SetClearAD();
    if (row->ID == PropId::GoldenAim) GlobalData::SetUseGoldLine(false);
}

/// The code that an "activityCode" sent.
struct SentCode {
    std::string GiftKey;
    void Read(Fields& fields) { fields.Require("GiftKey", GiftKey); }
};

}  // namespace

VORN_COMPONENT(GiftCodePart);

void GiftCodePart::PayAnswer(const PendingAnswer& answer) {
    const auto reply = ReadPayload<HttpRespondGiftData>(answer.data, kRequest);
    // The gift key is read back from the request's own body, because the input field may be gone
    // or changed by now.
    const auto sent = ReadReply<SentCode>(answer.body, kRequest);
    // Nothing is granted unless both the reply and the sent request can be read and the state is
    // the accepted one.
    if (!reply || !sent || reply->state != kAccepted) return;
    std::vector<AwardItem> shown;
    for (const gift& reward : reply->reward) {
        Grant(reward);
        shown.push_back({reward.itemid, reward.value});
    }
    GlobalData::SendAction(ABAddRewardData(sent->GiftKey));
    // The settings show what a code gave while they wait for it; an answer that finds them gone, or comes at a later
    // start, shows it here.
    if (!answer.isWatched && !shown.empty()) UIManager::OpenUI<UINormalRewardPanel>(shown);
}

void GiftCodePart::Read(Fields& fields) {
    fields.Require("mTitle", mTitle);
    fields.Require("GiftCodeInpit", GiftCodeInpit);
    fields.Require("GiftCodeStatusLable", GiftCodeStatusLable);
    fields.Require("mSendButton", mSendButton);
}

void GiftCodePart::OnCreate() {
    AddButtonEvent(*mTitle, {this, &GiftCodePart::ClickTitle});
    AddButtonEvent(*mSendButton, {this, &GiftCodePart::Send});
    AddInputEvent(GiftCodeInpit->GetNode(), {this, &GiftCodePart::GiftInputSelect});
}

void GiftCodePart::ClickTitle() {
    // Each tap before the fifth starts its own timer, and the first to run out clears the count.
    // Taps at 0, 1, 2 and 3 seconds make four; without a fifth, the first tap's timer sets the
    // count to 0 at 5 seconds. The timer's function captures nothing, so it needs no live view.
    if (++*BtnClickCount < kTapsToReveal) {
        vorn::CallAfter(*sTapTimers, kSecondsToTap, [] {
            if (*BtnClickCount < kTapsToReveal) *BtnClickCount = 0;
        });
        return;
    }
    // Timers still running from these taps would otherwise clear the count of a later series.
    StopRoutines(*sTapTimers);
    *BtnClickCount = 0;
    onRevealed();
}

void GiftCodePart::GiftInputSelect(Node&, bool selected) {
    // The smaller size is for the placeholder alone: a selected field, or one that holds text,
    // uses the code's size.
    const bool showsPlaceholder = !selected && GiftCodeInpit->Value().empty();
    GiftCodeInpit->GetLabel().SetFontSize(showsPlaceholder ? kPlaceholderFontSize : kCodeFontSize);
}

void GiftCodePart::Send() {
    if (!RequireOnlineAccount()) return;
    HttpRequestGiftKey request;
    request.GiftKey = GiftCodeInpit->Value();
    request.userId = GlobalData::Instance().UserId;
    request.platform = kPlatform;
    // The server takes a code only once, so its answer pays in `PayAnswer`, whatever has become of this screen.
    request.callback = {this, [this](bool, const std::string& data, int64_t) {
                            if (const auto answer = ReadPayload<HttpRespondGiftData>(data, kRequest)) {
                                ShowAnswer(*answer);
                            }
                        }};
    NetworkManager::Instance().SendHttpRequest(kRequest, request);
}

void GiftCodePart::ShowAnswer(const HttpRespondGiftData& answer) {
    // States 4 and 5 share one text. A state that is neither accepted nor listed here leaves the
    // status label unchanged.
    static const std::map<int, std::string> kRefusals{
        {1, "UI_Gift_Text2"}, {2, "UI_Gift_Text3"}, {3, "UI_Gift_Text4"}, {4, "UI_Gift_Text5"}, {5, "UI_Gift_Text5"},
    };
    if (answer.state == kAccepted) onAccepted(answer.reward);
    if (kRefusals.contains(answer.state)) GiftCodeStatusLable->languagetext(kRefusals.at(answer.state));
}

}  // namespace vorn
