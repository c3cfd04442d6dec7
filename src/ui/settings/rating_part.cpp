/*
 * Lets the player choose stars, resizes the card to fit the choice, and sends the rating.
 * `SetStars` is the one place that changes `starCount`, and it brings the stars, comment field, OK
 * button and card into line with it. `Send` then uses that count to choose between the store and a
 * written comment.
 */
#include "ui/settings/rating_part.h"

#include "data/player/global_data.h"
#include "engine/core/log.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_input.h"
#include "sdk/sdk_manager.h"
#include "server/network_manager.h"
#include "ui/settings/online_account.h"

namespace vorn {
namespace {

constexpr float kLitStarSize = 140;
constexpr float kUnlitStarSize = 100;
constexpr float kOkBelowStars = -180;
constexpr float kOkBelowComment = -400;
/// From the middle of the OK button to the card's lower edge.
constexpr float kCardMargin = 145;

}  // namespace

VORN_COMPONENT(RatingPart);

void RatingPart::Read(Fields& fields) {
    fields.Require("stars", stars);
    fields.Require("mComment", mComment);
    fields.Require("mOkButton", mOkButton);
    fields.Require("mCard", mCard);
}

void RatingPart::OnCreate() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        AddButtonEvent(stars[i]->GetNode(), {this, [this, i] { SetStars(i + 1); }});
    }
    AddButtonEvent(*mOkButton, {this, &RatingPart::Send});
}

// Each time the part is enabled it starts without stars or text, so an earlier rating is not
// offered again.
void RatingPart::OnEnable() {
    mComment->SetValue("");
    SetStars(0);
}

void RatingPart::SetStars(int count) {
    starCount = count;
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetTexturePath(i < count ? "UI/UIAtlas/rate_star2" : "UI/UIAtlas/rate_star1");
        stars[i]->SetSize(Vec2(i < count ? kLitStarSize : kUnlitStarSize));
    }

    // One to three stars ask for a comment, four or five do not.
    const bool asksForComment = count > 0 && !isSDK();
    const float okY = asksForComment ? kOkBelowComment : kOkBelowStars;
    mComment->GetNode().SetActive(asksForComment);
    mOkButton->SetActive(count > 0);
    mOkButton->SetPosition({0, okY});
    // Three stars put the button at -400 and the card's edge at -545; five put them at -180 and
    // -325. With no stars the button is hidden and the card ends above its place, at -35.
    EndCardAt(count > 0 ? okY - kCardMargin : okY + kCardMargin);
}

void RatingPart::EndCardAt(float bottom) {
    // The top edge is taken before any height changes and stays fixed. With a top of 300 and a
    // bottom of -325, the height becomes 625 and the centre -12.5.
    const float top = mCard->Position().y + mCard->Get<Widget>()->Height() / 2;
    for (Widget* layer : mCard->GetAllInChildren<Widget>(Search::All)) layer->SetHeight(top - bottom);
    mCard->SetPosition({0, (top + bottom) / 2});
}

void RatingPart::Send() {
    // The store opens for a high rating even when there is no server to save it on.
    if (isSDK()) SDKManager::Instance().DaRateUsAtGP();
    if (RequireOnlineAccount()) {
        HttpRequestRate request;
        request.userId = GlobalData::Instance().UserId;
        request.starCount = starCount;
        request.text = isSDK() ? "" : mComment->Value();
        request.MAXLevelIndex = GlobalData::CurrentLevel();
        request.currentLan = GlobalData::CurrentLan();
        request.callback = {this, &RatingPart::OnSaved};
        NetworkManager::Instance().SendHttpRequest("saveEvaluation", request);
    }
    // Runs whether or not a request went out, and does not wait for the answer. The count and
    // comment have been copied into the request by then.
    onSent();
}

void RatingPart::OnSaved(bool, const std::string& data, int64_t) {
    if (data == "false") Log::Error("数据保存失败");
}

}  // namespace vorn
