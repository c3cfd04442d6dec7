/*
 * Keeps one entry for each view id, sorted by weight, and opens them all together once the lock is
 * off.
 */
#include <algorithm>
#include <functional>

#include "ui/core/ui_manager.h"
#include "ui/home/ui_home_panel.h"

namespace vorn {

void UIHomePanel::RegisterPop(PopUpItemData entry) {
    const auto queued = std::ranges::find(*mPopList, entry.mPanelType, &PopUpItemData::mPanelType);
    if (queued == mPopList->end()) {
        mPopList->push_back(std::move(entry));
    } else {
        *queued = std::move(entry);
    }
    // The sort is stable, so entries of equal weight keep their order: weights 5, 9, 5 become 9,
    // 5, 5 with the fives as they were.
    std::ranges::stable_sort(*mPopList, std::greater(), &PopUpItemData::mWeight);
    // This opens the whole queue, so entries of type `Always` open again too.
    if (UIManager::IsPanelShow<UIMainPanel>()) PopPanel();
}

void UIHomePanel::UnRegisterPop(std::string_view panelId) {
    const auto queued = std::ranges::find(*mPopList, panelId, &PopUpItemData::mPanelType);
    if (queued != mPopList->end()) mPopList->erase(queued);
}

void UIHomePanel::PopPanel() {
    if (*bLock) return;
    // The queue is put in order first, because a view may change it as it opens.
    const std::vector<PopUpItemData> due = *mPopList;
    std::erase_if(*mPopList, [](const PopUpItemData& entry) { return entry.mPopType == PopType::Once; });
    for (const PopUpItemData& entry : due) UIManager::OpenUI(entry.mPanelType, entry.mParam);
}

}  // namespace vorn
