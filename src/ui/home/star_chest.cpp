/*
 * Runs the home page's star chest: its progress, its reward and the flight of newly won stars. A
 * click opens the reward dialog if the chest is ready, and that dialog calls back `GetStarAward`,
 * which pays out, moves the step on and redraws. `FlyStars` starts from the figures before the win
 * and ends by drawing the stored ones.
 */
#include <fmt/format.h>

#include "data/actions/actions.h"
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/animation/animation.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/core/ui_manager.h"
#include "ui/home/ui_home_panel.h"
#include "ui/widgets/fly_to_target.h"

namespace vorn {
namespace {

// Seconds.
constexpr float kBetweenStars = 0.2f;
constexpr float kPause = 0.5f;
constexpr float kFlight = 0.4f;

}  // namespace

void UIHomePanel::ClickStarButton() {
    if (*bLock) return;
    // `CurrentStarChest` is dereferenced below, so this check has to come first.
    if (!CommonTools::IsStarChestReady()) return UIManager::OpenUI<UIStarAwardPanel>();
    UIManager::OpenUI<UIDoubleRewardPanel>(
        DoubleAwardData{CommonTools::CurrentStarChest()->Award, {this, &UIHomePanel::GetStarAward}});
}

void UIHomePanel::GetStarAward(bool bdouble) {
    const Record_StarAward* goal = CommonTools::CurrentStarChest();
    if (!goal) return;
    // Read before the step moves on, so that the action sent below names the chest that was
    // granted.
    const int step = GlobalData::StarAwardStep();
    CommonTools::DispenseAward(goal->Award, false);
    GlobalData::SetStarAwardStep(step + 1);
    if (bdouble) {
        // Doubling is a second payment of the same award; `goal` still points to the chest just
        // granted, although the step has changed.
        CommonTools::DispenseAward(goal->Award, false);
        GlobalData::SendAction(ABDoubleAwardData(ABDoubleAwardData::kStarChest, step));
    }
    UpdateStarReward();
}

void UIHomePanel::TrackChest() {
    constexpr int kCoinsFromChest = 2;
    AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
    analytics.TrackChestWithTopLevel(GlobalData::CurrentLevel());
    analytics.TrackChestWithNum(GlobalData::StarAwardStep());
    analytics.TrackFreeCoinWithType(kCoinsFromChest);
    analytics.chestNormalFreeCoin = true;
}

void UIHomePanel::UpdateStarReward() {
    ShowStarGoal(GlobalData::Stars());
    ShowChestReady(CommonTools::IsStarChestReady());
}

void UIHomePanel::ShowStarGoal(int stars) {
    const Record_StarAward* goal = CommonTools::CurrentStarChest();
    // Not capped at the goal: stars won past an unopened chest show on it, as they count towards the chests after it.
    m_progress->SetText(goal ? fmt::format("{}/{}", stars - goal->Dif, goal->Goal) : std::to_string(stars));
    // Progress counts from `Dif`: with 27 stars, `Dif` 20 and `Goal` 10, the label reads 7/10 and
    // the bar stands at 0.7. With no chest left, the bar is full.
    m_progressBar->SetValue(goal ? static_cast<float>(stars - goal->Dif) / static_cast<float>(goal->Goal) : 1);
}

void UIHomePanel::ShowChestReady(bool ready) {
    // The effect is made the first time the chest is ready and only switched on or off after that.
    if (ready && !mBoxEff) mBoxEff = AddEffect("UIEffect/Eff_StarButton", *m_StarReward);
    if (mBoxEff) mBoxEff->SetActive(ready);
    m_progressBar->GetNode().SetActive(!ready);
    if (ready) return mChestShake->Play();
    mChestShake->Stop();
    // Puts the chest upright, whatever angle the shake stopped at.
    mChestShake->GetNode().SetRotation(0);
}

Routine UIHomePanel::FlyStars(int starNum) {
    // The new stars are already in the stored total, so they are taken off for the start: with 23
    // stored and 3 to fly, the page begins at 20.
    ShowStarGoal(GlobalData::Stars() - starNum);
    ShowLevel(GlobalData::CurrentLevel() - 1);

    for (int i = 0; i < starNum; ++i) {
        // `starNum` must not exceed the size of `m_Stars`; `Refresh` caps it.
        m_Stars[i]->SetActive(true);
        SoundManager::Play("yxw11");
        co_await Wait(kBetweenStars);
    }
    co_await Wait(kPause);

    const Flight flight{.seconds = kFlight,
                        .interval = kBetweenStars,
                        .onLeave = {this, [] { SoundManager::Play("yxw12"); }},
                        .onLand = {this, &UIHomePanel::onFlayFinish}};
    co_await FlyToTarget(std::vector(m_Stars.begin(), m_Stars.begin() + starNum), m_StarReward, flight);
    AddEffect("UIEffect/Eff_startbutton_1", *m_StartButton);
    co_await Wait(kPause);

    SoundManager::Play("yxw13");
    ShowProgress();
}

void UIHomePanel::onFlayFinish() {
    AddEffect("UIEffect/Eff_StarBox", *m_StarReward);
}

}  // namespace vorn
