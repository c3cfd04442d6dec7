/*
 * Shows the star goal of the player's current award step, looked up afresh at each opening, and
 * closes itself on its button.
 */
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "ui/core/ui_view.h"

namespace vorn {

/// Says how many stars open the next chest.
class UIStarAwardPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_CloseButton", m_CloseButton);
        fields.Require("m_Info", m_Info);
    }

    void Show() override {
        UIView::Show();
        // The step number, turned into text, is the record's key. A step without a record leaves
        // the label as it was. A goal of 30 goes into the sentence as "30".
        if (const auto* step = TableManager::GetRecord<Record_StarAward>(std::to_string(GlobalData::StarAwardStep()))) {
            m_Info->SetText(CommonTools::FormatLan("UI_Home_Text2", {std::to_string(step->Goal)}));
        }
    }

private:
    void OnCreate() override { AddButtonEvent(*m_CloseButton, {this, &UIStarAwardPanel::Close}); }

    Node* m_CloseButton = nullptr;
    Label* m_Info = nullptr;
};
VORN_COMPONENT(UIStarAwardPanel);

}  // namespace vorn
