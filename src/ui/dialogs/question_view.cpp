/*
 * Turns two button clicks into one bool: `Answer` closes the dialog first, then hands the result
 * to `CallBack`, which subclasses set.
 */
#include "ui/dialogs/question_view.h"

namespace vorn {

void QuestionView::Read(Fields& fields) {
    fields.Require("OkButton", OkButton);
    fields.Require("NoButton", NoButton);
}

void QuestionView::OnCreate() {
    AddButtonEvent(*OkButton, {this, &QuestionView::ClickOk});
    AddButtonEvent(*NoButton, {this, &QuestionView::ClickNo});
}

void QuestionView::Answer(bool yes) {
    Close();
    CallBack(yes);
}

}  // namespace vorn
