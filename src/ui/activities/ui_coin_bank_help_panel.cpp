#include "ui/core/ui_manager.h"

namespace vorn {

/// How the coin bank works, in three pictures.
class UICoinBankHelpPanel : public UIView {
public:
    void Read(Fields& fields) override { fields.Require("mClose", mClose); }

private:
    void OnCreate() override {
        AddButtonEvent(*mClose, {this, [] { UIManager::HideUI<UICoinBankHelpPanel>(false); }});
    }

    Node* mClose = nullptr;
};
VORN_COMPONENT(UICoinBankHelpPanel);

}  // namespace vorn
