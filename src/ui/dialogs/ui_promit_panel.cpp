/*
 * Shows the text it is opened with and closes on its button.
 */
#include "engine/widgets/label.h"
#include "ui/core/ui_view.h"

namespace vorn {

/// A text and one button that closes it.
class UIPromitPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_Button", m_Button);
        fields.Require("m_Content", m_Content);
    }

    void Show() override {
        UIView::Show();
        // `Param` matches the exact type, so an opening without a `std::string` leaves the label's
        // text as it was.
        if (const auto* text = Param<std::string>()) m_Content->SetText(*text);
    }

private:
    void OnCreate() override { AddButtonEvent(*m_Button, {this, &UIPromitPanel::Close}); }

    Node* m_Button = nullptr;
    Label* m_Content = nullptr;
};
VORN_COMPONENT(UIPromitPanel);

}  // namespace vorn
