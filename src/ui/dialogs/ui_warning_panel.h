#pragma once
#include "ui/dialogs/question_view.h"

namespace vorn {

/// A yes-or-no question under a warning sign.
class UIWarningPanel : public QuestionView {
public:
    static void ShowWarning(const std::string& text, Callback<bool> callback);

    void Read(Fields& fields) override;

private:
    Label* content = nullptr;
};

}  // namespace vorn
