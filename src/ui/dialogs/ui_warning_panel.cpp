/*
 * Opens the view first, then fills in its text and callback; the buttons and the answer come from
 * `QuestionView`.
 */
#include "ui/dialogs/ui_warning_panel.h"

#include "engine/widgets/label.h"
#include "ui/core/ui_manager.h"

namespace vorn {

VORN_COMPONENT(UIWarningPanel);

void UIWarningPanel::ShowWarning(const std::string& text, Callback<bool> callback) {
    UIManager::OpenUI<UIWarningPanel>();
    auto* view = UIManager::GetPanelScript<UIWarningPanel>();
    // Without a view the callback is dropped and never answered.
    if (!view) return;
    view->content->SetText(text);
    view->CallBack = std::move(callback);
}

void UIWarningPanel::Read(Fields& fields) {
    QuestionView::Read(fields);
    fields.Require("content", content);
}

}  // namespace vorn
