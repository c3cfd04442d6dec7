/*
 * Draws one achievement's entry and carries out the claim of its next step. `SetData` must come
 * first: it stores the row, the callback and a snapshot of the progress, and both click handlers
 * decide from that snapshot. A claim pays the award, records the goal, reports to analytics, opens
 * the reward panel and then tells the owner, which is expected to call `SetData` again to refresh
 * the snapshot.
 */
#include "ui/achievements/ui_achi_item.h"

#include <fmt/format.h>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/type_extend.h"
#include "data/tables/records.h"
#include "engine/animation/animation.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

constexpr float kUnearnedNameAlpha = 0.3f;
constexpr float kGlowPerStep = 0.2f;
constexpr int kCoinsFromAchievement = 3;

// Reports balls and coins only; awards of other types pass through untracked. Each award is sent
// and its dictionary cleared before the next is filled, so values do not carry over from one to
// another.
void TrackAwards(const std::vector<AwardItem>& awards) {
    AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
    for (const auto& [id, count] : awards) {
        const PropType type = CommonTools::Proptype(id);
        if (type == PropType::Ball) {
            analytics.TrackBallWithNum(TypeExtend::ToInt(id));
            analytics.TrackBallWithTopLevel(GlobalData::CurrentLevel());
            analytics.TrackBallDic();
            analytics.ClearBallDic();
        } else if (type == PropType::Coin) {
            analytics.TrackFreeCoinWithType(kCoinsFromAchievement);
            analytics.TrackFreeCoinWithNum(count);
            analytics.TrackFreeCoinDic();
            analytics.ClearFreeCoinDic();
        }
    }
}

}  // namespace

VORN_COMPONENT(UIAchiItem);

void UIAchiItem::Read(Fields& fields) {
    fields.Require("m_IconBg", m_IconBg);
    fields.Require("m_PressBar", m_PressBar);
    fields.Require("m_Press", m_Press);
    fields.Require("m_Comp", m_Comp);
    fields.Require("m_Flag", m_Flag);
    fields.Require("m_Button", m_Button);
    fields.Require("mSteps", mSteps);
    fields.Require("mBgEff", mBgEff);
    fields.Require("mBadge", mBadge);
}

void UIAchiItem::OnCreate() {
    AddButtonEvent(*m_IconBg, {this, &UIAchiItem::ClickItem});
    AddButtonEvent(*m_Button, {this, &UIAchiItem::ClickClaim});
}

void UIAchiItem::SetData(const Record_Achi& row, ClickCallback callback) {
    // Keeps the address, not a copy, so the row must outlive this item or be replaced by another
    // `SetData`.
    record_Achi = &row;
    CallBack = std::move(callback);
    mProgress = AchiProgress::Of(row);

    GetNode().SetName("Achi" + row.ID);
    mBadge->SetSprite("AchiBadge_" + row.ID);
    m_Flag->languagetext(row.Flag);
    // The step is the one after those claimed: two claimed steps give step 3.
    SetStepState(mProgress.claimed + 1);
    DrawBar();
    m_Comp->SetActive(mProgress.isComplete);
    m_Button->SetActive(mProgress.canClaim);
    for (Animation* animation : GetNode().GetAllInChildren<Animation>(Search::All)) {
        animation->SetEnabled(!mProgress.isComplete);
    }
}

void UIAchiItem::SetStepState(int step) {
    // Lights the steps already claimed. Step 3 turns on indexes 0 and 1; step 1 turns on none.
    for (int i = 0; i < std::ssize(mSteps); ++i) mSteps[i]->SetActive(i < step - 1);
    m_Flag->SetAlpha(step == 1 ? kUnearnedNameAlpha : 1);
    mBgEff->GetNode().SetActive(step > 1);
    // The glow grows by 0.2 a step and stops at full: step 2 gives 0.4, step 5 gives 1, and later
    // steps stay at 1.
    mBgEff->SetAlpha(std::min(kGlowPerStep * static_cast<float>(step), 1.0f));
}

void UIAchiItem::DrawBar() {
    const bool isUnderWay = mProgress.goal && !mProgress.isComplete && !mProgress.canClaim;
    m_PressBar->GetNode().SetActive(isUnderWay);
    if (!isUnderWay) return;

    // Both figures are counted from the goal's lower bound. With `current` 35, `DifNum` 20 and
    // `GoalNum` 50 the text is "15/30" and the bar stands at half.
    const int done = mProgress.current - mProgress.goal->DifNum;
    const int whole = mProgress.goal->GoalNum - mProgress.goal->DifNum;
    m_PressBar->SetValue(static_cast<float>(done) / static_cast<float>(whole));
    m_Press->SetText(fmt::format("{}/{}", done, whole));
}

void UIAchiItem::ClickItem() {
    // A tap on the item itself claims when there is something to claim; otherwise it asks the
    // owner for the details.
    if (mProgress.canClaim) return ClickClaim();
    if (record_Achi) CallBack(*record_Achi, false);
}

void UIAchiItem::ClickClaim() {
    if (!mProgress.canClaim) return;
    const Record_AchiGoal& achiGoal = *mProgress.goal;
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(achiGoal.Award);

    CommonTools::DispenseAward(achiGoal.Award, false);
    GlobalData::UpdateAchi(record_Achi->ID, TypeExtend::ToInt(achiGoal.ID));
    TrackAwards(awards);
    UIManager::OpenUI<UINormalRewardPanel>(awards);
    // Comes after the claim is recorded, because the page answers `true` by setting every item's
    // data anew.
    CallBack(*record_Achi, true);
}

}  // namespace vorn
