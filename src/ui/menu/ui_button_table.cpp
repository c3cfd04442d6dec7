/*
 * Switches one tab between its selected and unselected look, and passes a click on with the index
 * from SetData. SetSelect sets absolute values, so repeating it adds nothing up.
 */
#include "ui/menu/ui_button_table.h"

#include "engine/animation/tweener.h"

namespace vorn {
namespace {

constexpr float kSelectedScale = 1.3f;
constexpr float kSelectedRise = 10;

}  // namespace

VORN_COMPONENT(UIButtonTable);

void UIButtonTable::Read(Fields& fields) {
    fields.Require("m_Button", m_Button);
    fields.Require("m_ButtonName", m_ButtonName);
    fields.Require("m_Efft", m_Efft);
    fields.Named(Reference::Sprite, "m_Select", m_Select);
    fields.Named(Reference::Sprite, "m_UnSelect", m_UnSelect);
}

void UIButtonTable::OnCreate() {
    AddButtonEvent(GetNode(), {this, &UIButtonTable::ClickButton});
    m_Efft->SetActive(false);
}

void UIButtonTable::SetData(int index, Callback<int> onClick) {
    m_Index = index;
    m_ClickCallBack = std::move(onClick);
}

void UIButtonTable::SetSelect(bool selected) {
    m_ButtonName->GetNode().SetActive(true);
    m_Button->SetSprite(selected ? m_Select : m_UnSelect);
    m_Efft->SetActive(selected);

    Node& button = m_Button->GetNode();
    button.SetScale(selected ? kSelectedScale : 1);
    button.SetPosition({button.Position().x, selected ? kSelectedRise : 0});
    // The scale animation is optional. Each selection runs it anew; an unselected tab has it
    // disabled, so that it does not go on changing the scale set above.
    if (auto* tween = button.Get<TweenScale>()) selected ? tween->Restart() : tween->SetEnabled(false);
}

}  // namespace vorn
