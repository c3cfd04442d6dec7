/*
 * Holds one tab's widgets, its two sprite names and the callback that reports its index; SetData
 * has to come before the first click, since ClickButton calls what it stored.
 */
#pragma once
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

/// One tab of the main menu's bar.
class UIButtonTable : public UIViewSon {
public:
    /// `onClick` is told `index`.
    void SetData(int index, Callback<int> onClick);
    void SetSelect(bool selected);
    float ButtonWidth() const { return m_Button->Width(); }

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void ClickButton() { m_ClickCallBack(m_Index); }

    Sprite* m_Button = nullptr;
    Label* m_ButtonName = nullptr;
    Node* m_Efft = nullptr;
    // Sprite names, of which SetSelect hands one to m_Button.
    std::string m_Select;
    std::string m_UnSelect;
    int m_Index = 0;
    Callback<int> m_ClickCallBack;
};

}  // namespace vorn
