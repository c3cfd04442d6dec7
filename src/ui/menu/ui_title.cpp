/*
 * Shows the coins and the stars and keeps them current through messages: a coin or level change
 * redraws just its own text, while ReLoad redraws both. The buttons open the settings and the main
 * menu at its shop page.
 */
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/widgets/label.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

/// The main menu's title bar: the coins, the stars, and the ways to the settings and the shop.
class UITitle : public UIViewSon {
public:
    void Read(Fields& fields) override {
        fields.Require("m_Coin", m_Coin);
        fields.Require("m_Star", m_Star);
        fields.Require("m_SetButton", m_SetButton);
        fields.Require("m_CoinAddButton", m_CoinAddButton);
    }

    void Refresh() override {
        ShowCoins();
        ShowStars();
    }

private:
    void OnCreate() override {
        AddButtonEvent(*m_SetButton, {this, [] { UIManager::OpenUI<UISetPanel>(); }});
        // UIMainPanel takes the ePanelType as its parameter and selects that page in Show.
        AddButtonEvent(*m_CoinAddButton, {this, [] { UIManager::OpenUI<UIMainPanel>(ePanelType::shop); }});
        AddMessageListener(DataEvt::CoinChange, {this, &UITitle::ShowCoins});
        AddMessageListener(DataEvt::LevelChange, {this, &UITitle::ShowStars});
        AddMessageListener(DataEvt::ReLoad, {this, &UITitle::Refresh});
        // The messages bring later changes only, so the first values are filled in here.
        Refresh();
    }

    void ShowCoins() { m_Coin->SetText(CommonTools::CoinString()); }
    void ShowStars() { m_Star->SetText(std::to_string(GlobalData::Stars())); }

    Label* m_Coin = nullptr;
    Label* m_Star = nullptr;
    Node* m_SetButton = nullptr;
    Node* m_CoinAddButton = nullptr;
};
VORN_COMPONENT(UITitle);

}  // namespace vorn
