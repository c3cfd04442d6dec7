/*
 * One dialog serves both kinds of question: `Open` shows either the yes-and-no group or the single
 * button, and each `ShowConfirm` then stores its callback in the member that group answers
 * through.
 */
#include "ui/dialogs/ui_confirm_panel.h"

#include "engine/widgets/label.h"
#include "ui/core/ui_manager.h"

namespace vorn {

VORN_COMPONENT(UIConfirmPanel);

void UIConfirmPanel::ShowConfirm(const std::string& text, Callback<bool> callback) {
    if (UIConfirmPanel* view = Open(text, true)) view->CallBack = std::move(callback);
}

void UIConfirmPanel::ShowConfirm(const std::string& text, Callback<> callback) {
    if (UIConfirmPanel* view = Open(text, false)) view->mCallBack = std::move(callback);
}

UIConfirmPanel* UIConfirmPanel::Open(const std::string& text, bool yesOrNo) {
    UIManager::OpenUI<UIConfirmPanel>();
    auto* view = UIManager::GetPanelScript<UIConfirmPanel>();
    // Without a view nothing is stored, so the callback is never called.
    if (!view) return nullptr;
    // Both groups are set each time, because a dialog that is used again may still show the other
    // one.
    view->mOne->SetActive(!yesOrNo);
    view->mTwo->SetActive(yesOrNo);
    view->Title->SetText(text);
    return view;
}

void UIConfirmPanel::Read(Fields& fields) {
    QuestionView::Read(fields);
    fields.Require("mOne", mOne);
    fields.Require("mTwo", mTwo);
    fields.Require("mConfirm", mConfirm);
    fields.Require("Title", Title);
}

void UIConfirmPanel::OnCreate() {
    QuestionView::OnCreate();
    AddButtonEvent(*mConfirm, {this, &UIConfirmPanel::ClickConfirm});
}

void UIConfirmPanel::ClickConfirm() {
    Close();
    mCallBack();
}

}  // namespace vorn
