/*
 * Offers coins for a rewarded video, with the amount taken from the first award of the shop row.
 * Each change in the video's state comes back to `DrawButton`, which sets the button and the
 * loading sign anew. The reward and the panel are separate steps: the row goes to the SDK manager
 * when the video pays, while the coin panel waits until the video closes.
 */
#include "engine/widgets/hit_box.h"
#include "engine/widgets/label.h"
#include "sdk/sdk_manager.h"
#include "ui/core/ui_manager.h"
#include "ui/shop/ui_shop_show.h"
#include "ui/widgets/rewarded_video.h"

namespace vorn {

/// The shop's entry that gives coins for watching a video.
class UIShopItemTypeThree : public UIShopShow {
public:
    void Read(Fields& fields) override {
        UIShopShow::Read(fields);
        fields.Require("m_Look", m_Look);
        fields.Require("m_Loading", m_Loading);
        fields.Require("m_AwardNum", m_AwardNum);
    }

    void SetData(const Record_Shop& row) override {
        UIShopShow::SetData(row);
        const std::vector<AwardItem> awards = Awards();
        if (awards.empty()) return;
        addCoinNum = awards.front().propNum;
        m_AwardNum->SetText(std::to_string(addCoinNum));
    }

    void BuySuccessed() override { UIManager::OpenUI<UICoinRewardPanel>(addCoinNum); }

private:
    void OnCreate() override {
        AddButtonEvent(*m_Look, {&mVideo, &RewardedVideo::Watch});
        DrawButton();
    }

    void DrawButton() {
        m_Look->SetActive(!mVideo.IsLoading());
        // Taps count only while the video is idle, so a second tap cannot call `Watch` again while
        // one is under way.
        m_Look->Get<HitBox>()->SetEnabled(mVideo.IsIdle());
        m_Loading->SetActive(mVideo.IsLoading());
    }

    void OnVideoRewarded() { SDKManager::Instance().GetRewardedAdAward(m_Data); }

    void OnVideoClosed(bool hLook) {
        // A video closed with false opens no panel.
        if (hLook) BuySuccessed();
    }

    Node* m_Look = nullptr;
    Node* m_Loading = nullptr;
    Label* m_AwardNum = nullptr;

    int addCoinNum = 0;
    RewardedVideo mVideo{RewardedVideo::WhenLoaded::OfferAgain,
                         {.onChange = {this, &UIShopItemTypeThree::DrawButton},
                          .onRewarded = {this, &UIShopItemTypeThree::OnVideoRewarded},
                          .onClosed = {this, &UIShopItemTypeThree::OnVideoClosed}}};
};
VORN_COMPONENT(UIShopItemTypeThree);

}  // namespace vorn
