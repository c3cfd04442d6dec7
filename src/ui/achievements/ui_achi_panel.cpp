/*
 * Keeps one item for each row of the achievement table and redraws them all on creation, on
 * refresh and after a claim. Items report taps through `ClickItemCallBack`, which either updates
 * the page or opens the detail panel with the row's address.
 */
#include "data/tables/table_manager.h"
#include "engine/widgets/layout.h"
#include "ui/achievements/ui_achi_item.h"
#include "ui/core/ui_manager.h"

namespace vorn {

/// The main menu's page that lists every achievement.
class UIAchiPanel : public UIViewSon {
public:
    void Refresh() override { UpdatePanel(); }

    void Read(Fields& fields) override {
        fields.Require("m_Grid", m_Grid);
        fields.Require("m_AchiItemDemo", m_AchiItemDemo);
    }

private:
    void OnCreate() override {
        m_AchiList = {m_AchiItemDemo};
        UpdatePanel();
    }

    void UpdatePanel() {
        const auto& rows = TableManager::GetTable<Table_Achi>()->m_DataList;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The list starts with the template as its first item and grows by one whenever the
            // rows outrun it, so later redraws reuse the items.
            if (i == m_AchiList.size()) m_AchiList.push_back(Copy(m_Grid->GetNode(), *m_AchiItemDemo));
            m_AchiList[i]->SetData(rows[i], {this, &UIAchiPanel::ClickItemCallBack});
        }
        m_Grid->Reposition();
    }

    void ClickItemCallBack(const Record_Achi& row, bool claimed) {
        // The whole page is redrawn, not just the tapped item.
        if (claimed) return UpdatePanel();
        UIManager::OpenUI<UIAchiDetailPanel>(&row);
    }

    GridLayout* m_Grid = nullptr;
    UIAchiItem* m_AchiItemDemo = nullptr;
    std::vector<UIAchiItem*> m_AchiList;
};
VORN_COMPONENT(UIAchiPanel);

}  // namespace vorn
