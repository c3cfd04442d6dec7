/*
 * Holds three simpler kinds of shop entry, each a component that a template carries and
 * `UIShopItem` drives through `UIShopShow`. Two of them have a fixed look, with an effect added at
 * the start, and take from the row just what the base class draws. The third fills its icon and
 * number from the row's award.
 */
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_manager.h"
#include "ui/shop/ui_shop_show.h"

namespace vorn {

/// The shop's entry for playing without ads, with a button that explains it.
class UIShopItemTypeOne : public UIShopShow {
public:
    void Read(Fields& fields) override {
        // The base class reads the optional tag label; without this call the entry would never
        // show its tag.
        UIShopShow::Read(fields);
        fields.Require("mIcon", mIcon);
        fields.Require("m_Promit", m_Promit);
    }

private:
    void OnCreate() override { AddButtonEvent(*m_Promit, {this, &UIShopItemTypeOne::Explain}); }
    void OnStart() override { AddEffectAsync("UIEffect/Eff_Mall_guanggao", *mIcon); }
    void Explain() { UIManager::OpenUI<UIPromitPanel>(CommonTools::FormatLan("UI_ShopWindow_Text2")); }

    Node* mIcon = nullptr;
    Node* m_Promit = nullptr;
};
VORN_COMPONENT(UIShopItemTypeOne);

/// The shop's entry for the gold aim line.
class UIShopItemTypeTwo : public UIShopShow {
public:
    void Read(Fields& fields) override {
        UIShopShow::Read(fields);
        fields.Require("mIcon", mIcon);
    }

private:
    void OnStart() override { AddEffectAsync("UIEffect/Eff_Mall_miaozhun", *mIcon); }

    Node* mIcon = nullptr;
};
VORN_COMPONENT(UIShopItemTypeTwo);

/// A shop entry of one award: its icon and number.
class UIShopItemTypeFour : public UIShopShow {
public:
    void Read(Fields& fields) override {
        UIShopShow::Read(fields);
        fields.Require("m_Icon", m_Icon);
        fields.Require("m_AwardNum", m_AwardNum);
    }

    void SetData(const Record_Shop& row) override {
        // Must come before `Awards`, which works on the row stored here.
        UIShopShow::SetData(row);
        const std::vector<AwardItem> awards = Awards();
        // A row without awards keeps the icon and number drawn before, and `front` is never called
        // on an empty list.
        if (awards.empty()) return;
        m_AwardNum->SetText(std::to_string(awards.front().propNum));
        // The number is set even when the table has no such prop; the icon then stays as it was.
        if (const Record_Prop* prop = TableManager::GetProp(awards.front().propId)) m_Icon->SetSprite(prop->Icon);
    }

private:
    Sprite* m_Icon = nullptr;
    Label* m_AwardNum = nullptr;
};
VORN_COMPONENT(UIShopItemTypeFour);

}  // namespace vorn
