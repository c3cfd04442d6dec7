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
        fields.Require("mBase", mBase);
        fields.Require("mScroll", mScroll);
    }

    void Show() override {
        UIView::Show();
        mList.Draw();
        KeepBelowClose();
        NotifyScene(SceneEvt::PauseGame);
        SDKManager::Instance().HideBannerAd();
    }

private:
    void OnCreate() override {
        AddButtonEvent(*m_CloseButton, {this, &UIStorePanel::ClickClose});
        mScrollPlace = mScroll->Position();
    }
    void OnDisable() override { NotifyScene(SceneEvt::RestorGame); }

    /// `mBase` marks the close button's height in the layout. Where the button sits higher, the list moves up with it,
    /// from its own place each time the store opens.
    void KeepBelowClose() {
        constexpr float kRounding = 0.5f;
        mScroll->SetPosition(mScrollPlace);
        const float rise = m_CloseButton->WorldPosition().y - mBase->WorldPosition().y;
        if (rise > kRounding) mScroll->SetWorldPosition(mScroll->WorldPosition() + Vec2(0, rise));
    }

    void ClickClose() {
        Close();
        StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
        clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
    }

    ShopList mList;
    Node* m_CloseButton = nullptr;
    Node* mBase = nullptr;
    Node* mScroll = nullptr;
    Vec2 mScrollPlace;  ///< where the layout puts the list
};
VORN_COMPONENT(UIStorePanel);

}  // namespace vorn
