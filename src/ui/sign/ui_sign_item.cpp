/*
 * Draws one slot of the week and works out which calendar day it stands for. `SetDayIndex` has to
 * come before `SetData`, which derives the day from the slot's place and then draws the awards and
 * the frame. `ShowSign` relies on the numbers that `SetData` stored, and ends in the look of a
 * signed day.
 */
#include "ui/sign/ui_sign_item.h"

#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/sign/sign_book.h"

namespace vorn {
namespace {

constexpr float kStampSeconds = 1.2f;

float IconFactor(PropType type) {
    // With the slot's factor, coins come to 0.78 of the icon's size, props and balls to 0.96, and
    // other types to 1.2.
    constexpr float kInSlot = 1.2f;
    if (type == PropType::Coin) return 0.65f * kInSlot;
    return type == PropType::Prop || type == PropType::Ball ? 0.8f * kInSlot : kInSlot;
}

/// An award's icon and number share a parent, which shows and hides them.
void ShowAward(Label* number, bool shown) {
    if (number) number->GetNode().Parent()->SetActive(shown);
}

void DrawAward(const AwardItem& award, Sprite& icon, Label& number) {
    ShowAward(&number, true);
    icon.SetSprite(CommonTools::PropIcon(award.propId));
    // Resets the size before it is scaled; otherwise the factor would be applied again to the
    // result of the last draw.
    icon.MakePixelPerfect();
    const Vec2 size = icon.Size() * IconFactor(CommonTools::Proptype(award.propId));
    icon.SetSize({std::trunc(size.x), std::trunc(size.y)});
    number.SetText(std::to_string(award.propNum));
}

}  // namespace

VORN_COMPONENT(UISignItem);

void UISignItem::Read(Fields& fields) {
    fields.Require("m_Day", m_Day);
    fields.Require("m_Bg1", m_Bg1);
    fields.Require("m_Bg2", m_Bg2);
    fields.Require("m_SignFlag", m_SignFlag);
    fields.Require("m_AwardIcon", m_AwardIcon);
    fields.Require("m_WardNum", m_WardNum);
    fields("m_AwardIcon2", m_AwardIcon2);
    fields("m_WardNum2", m_WardNum2);
    fields("mTable", mTable);
}

void UISignItem::SetDayIndex(int place) {
    mDayIndex = place;
    const bool inWeek = place >= 1 && place <= kDaysInWeek;
    // The text keys run one ahead of the places: place 1 reads `UI_SignIn_Text2`, place 7
    // `UI_SignIn_Text8`.
    m_Day->SetText(inWeek ? CommonTools::FormatLan("UI_SignIn_Text" + std::to_string(place + 1)) : "");
}

void UISignItem::SetData(int canSign, int allSigned) {
    // A finished week stays on screen until there is a day of the next to sign.
    const bool weekFinished = allSigned >= 1 && allSigned % kDaysInWeek == 0 && canSign <= 0;
    // With 9 days signed, 9 % 7 = 2, so place 3 is day 3 + 9 - 2 = 10. With 7 signed and none to
    // sign, place 1 stays day 1; once day 8 can be signed, it becomes day 8.
    mReailDay = mDayIndex + allSigned - (weekFinished ? kDaysInWeek : allSigned % kDaysInWeek);
    mCanSignDay = canSign;
    mAllSignDay = allSigned;
    SetAward(mReailDay);
    DrawFrame(mReailDay <= allSigned, mReailDay == canSign);
}

void UISignItem::ShowSign() {
    // The day is at least 1, so no slot matches when `mCanSignDay` is 0.
    if (mReailDay != mCanSignDay) return;
    HideAwards();
    const Handle<Node> stamp = AddEffect("UIEffect/Eff_Sign_DuiGou", GetNode(), m_SignFlag->Position());
    CallAfter(kStampSeconds, [this, stamp] {
        if (stamp) stamp->Destroy();
        HideAwards();  // the week may have been drawn again since
        DrawFrame(true, false);
    });
}

void UISignItem::SetAward(int day) {
    HideAwards();
    const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(day));
    // A signed day keeps its awards hidden, which leaves the slot to the tick.
    if (!row || mAllSignDay >= day) return;
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(row->Award);
    if (!awards.empty()) DrawAward(awards[0], *m_AwardIcon, *m_WardNum);
    if (awards.size() > 1 && m_AwardIcon2 && m_WardNum2) DrawAward(awards[1], *m_AwardIcon2, *m_WardNum2);
    if (mTable) mTable->Reposition();
}

void UISignItem::HideAwards() {
    ShowAward(m_WardNum, false);
    ShowAward(m_WardNum2, false);
}

void UISignItem::DrawFrame(bool isSigned, bool isToday) {
    m_SignFlag->SetActive(isSigned);
    m_Bg1->SetSprite(isSigned ? "Daily Reward_Border" : "Daily Reward_bg");
    m_Bg1->GetNode().SetActive(!isToday);
    m_Bg2->SetActive(isToday);
}

}  // namespace vorn
