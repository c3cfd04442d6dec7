/*
 * Steps through a list of awards, showing one at a time on the same icon and label. Show copies
 * the list and presents the first award, and a tap on the background calls ShowOne again. The
 * banner is hidden at the start, and the bottom one is asked for once the list is done.
 */
#include "data/rules/common_tools.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/sdk_manager.h"
#include "ui/core/ui_view.h"

namespace vorn {

/// Shows rewards that have already been granted, one for each tap.
class UINormalRewardPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_ItemIcon", m_ItemIcon);
        fields.Require("m_ItemNum", m_ItemNum);
        fields.Require("m_Bg", m_Bg);
        fields.Require("mTweenScale", mTweenScale);
    }

    void Show() override {
        UIView::Show();
        SDKManager::Instance().HideBannerAd();
        if (const auto* awards = Param<std::vector<AwardItem>>()) {
            mAwards = *awards;
            mShowIndex = 0;
            ShowOne();
        }
    }

private:
    void OnCreate() override { AddButtonEvent(*m_Bg, {this, &UINormalRewardPanel::ShowOne}); }

    // mShowIndex is the next award, not the one on view. With two awards, Show presents the first,
    // one tap the second, and the next tap closes. An empty list closes at once.
    void ShowOne() {
        if (mShowIndex >= mAwards.size()) {
            Close();
            StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
            clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
            return;
        }
        const AwardItem& award = mAwards[mShowIndex++];
        m_ItemIcon->SetSprite(CommonTools::PropRewardIcon(award.propId));
        // Follows SetSprite, since the size has to fit the sprite now set.
        m_ItemIcon->MakePixelPerfect();
        m_ItemNum->SetText(std::to_string(award.propNum));
        // The same node serves all the awards, so the tween is restarted to play for this one too.
        mTweenScale->Restart();
    }

    Sprite* m_ItemIcon = nullptr;
    Label* m_ItemNum = nullptr;
    Node* m_Bg = nullptr;
    TweenScale* mTweenScale = nullptr;

    std::vector<AwardItem> mAwards;
    size_t mShowIndex = 0;
};
VORN_COMPONENT(UINormalRewardPanel);

}  // namespace vorn
