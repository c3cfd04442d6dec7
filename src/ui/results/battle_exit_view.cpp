/*
 * Reports to the click statistics when the dialog is created, and leaves a battle by notifying the
 * scene, hiding the views and opening the next one.
 */
#include "ui/results/battle_exit_view.h"

#include "sdk/ads/statistics_of_clicks.h"
#include "ui/core/ui_manager.h"

namespace vorn {

void BattleExitView::OnCreate() {
    StatisticsOfClicks::Instance().StatisticsButtonClick();
}

void BattleExitView::LeaveFor(int level, std::string_view next, std::any param, bool countFirst) {
    NotifyScene(SceneEvt::LeaveGame);
    UIManager::HideAllUI(true);
    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    if (countFirst) clicks.AddClicksNum();
    UIManager::OpenUI(next, std::move(param));

    if (!countFirst) clicks.AddClicksNum();
    // Comes last, so that the count includes this click in either order.
    clicks.IsNum(level, clicks.GetClickNum());
}

}  // namespace vorn
