#include "ui/core/ui_manager.h"
#include "ui/home/ui_home_panel.h"

namespace vorn {

void UIHomePanel::RegisterPop(PopUpItemData entry) {
    UnRegisterPop(entry.mPanelType);
    mPopList->push_back(std::move(entry));
    std::ranges::stable_sort(*mPopList, std::greater(), &PopUpItemData::mWeight);
    if (UIManager::IsPanelShow<UIMainPanel>()) PopPanel();
}

void UIHomePanel::UnRegisterPop(std::string_view panelId) {
    std::erase_if(*mPopList, [panelId](const PopUpItemData& entry) { return entry.mPanelType == panelId; });
}

void UIHomePanel::PopPanel() {
    if (*bLock) return;
    // The queue is put in order first, because a view may change it as it opens.
    const std::vector<PopUpItemData> due = *mPopList;
    std::erase_if(*mPopList, [](const PopUpItemData& entry) { return entry.mPopType == PopType::Once; });
    for (const PopUpItemData& entry : due) UIManager::OpenUI(entry.mPanelType, entry.mParam);
}

}  // namespace vorn
