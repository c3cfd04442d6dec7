/*
 * Draws one language's button and reports its language when pressed. The mark for the current
 * language is set once, at creation; it stays right because the settings panel rebuilds the views
 * after a change.
 */
#include "ui/settings/ui_set_lan_select.h"

#include "data/player/global_data.h"
#include "engine/widgets/sprite.h"

namespace vorn {

VORN_COMPONENT(UISetLanSelect);

void UISetLanSelect::Read(Fields& fields) {
    fields.Require("lanType", lanType);
    fields.Require("uISprite", uISprite);
    fields.Require("uISpriteBg", uISpriteBg);
    if (!IsLanguage(lanType)) fields.Fail("\"lanType\" is no language");
}

void UISetLanSelect::OnCreate() {
    // The callback is looked up at the press, so the panel may assign it after this button was
    // created.
    AddButtonEvent(GetNode(), {this, [this] { m_ClickCallBack(lanType); }});
    const bool isCurrent = lanType == GlobalData::CurrentLan();
    uISpriteBg->SetSprite(isCurrent ? "shop_btn3_bj" : "Setting_Number_bg");
    uISprite->SetSprite(isCurrent ? "Setting_btn_h" : "Setting_btn");
}

}  // namespace vorn
