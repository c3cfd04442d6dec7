#pragma once
#include "ui/dialogs/question_view.h"

namespace vorn {

/// The shared confirmation. `text` is shown as it is. One that is still open is used again.
class UIConfirmPanel : public QuestionView {
public:
    /// With yes and no: `ShowConfirm(text, Callback<bool>(this, &View::OnAnswer))`.
    static void ShowConfirm(const std::string& text, Callback<bool> callback);
    /// With one button.
    static void ShowConfirm(const std::string& text, Callback<> callback);

    void Read(Fields& fields) override;

private:
    static UIConfirmPanel* Open(const std::string& text, bool yesOrNo);

    void OnCreate() override;
    void ClickConfirm();

    Node* mOne = nullptr;
    Node* mTwo = nullptr;
    Node* mConfirm = nullptr;
    Label* Title = nullptr;
    Callback<> mCallBack;
};

}  // namespace vorn
