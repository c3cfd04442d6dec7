#pragma once
#include <string>

#include "ui/core/ui_view.h"

namespace vorn {

class Label;

/// A dialog with a text and the answers yes and no. It is gone before it gives the answer, so the callback may
/// ask the next question.
class QuestionView : public UIView {
public:
    void Read(Fields& fields) override;

protected:
    void OnCreate() override;

    Callback<bool> CallBack;

private:
    void ClickOk() { Answer(true); }
    void ClickNo() { Answer(false); }
    void Answer(bool yes);

    Node* OkButton = nullptr;
    Node* NoButton = nullptr;
};

}  // namespace vorn
