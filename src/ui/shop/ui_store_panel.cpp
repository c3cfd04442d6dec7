#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/sdk_manager.h"
#include "ui/core/ui_view.h"
#include "ui/shop/shop_list.h"

namespace vorn {

/// The shop as a dialog over the battle, which is paused for as long as it is on screen.
class UIStorePanel : public UIView {
public:
    void Read(Fields& fields) override {
        mList.Read(fields);
        fields.Require("m_CloseButton", m_CloseButton);
    }

    void Show() override {
        UIView::Show();
        mList.Draw();
        NotifyScene(SceneEvt::PauseGame);
        SDKManager::Instance().HideBannerAd();
    }

private:
    void OnCreate() override { AddButtonEvent(*m_CloseButton, {this, &UIStorePanel::ClickClose}); }
    void OnDisable() override { NotifyScene(SceneEvt::RestorGame); }

    void ClickClose() {
        Close();
        StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
        clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
    }

    ShopList mList;
    Node* m_CloseButton = nullptr;
};
VORN_COMPONENT(UIStorePanel);

}  // namespace vorn
