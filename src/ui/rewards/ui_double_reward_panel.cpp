/*
 * Presents the awards of a star chest, lets a video double them, and sends them flying when they
 * are collected. Show starts Offer, which brings in the buttons step by step. mVideo reports back
 * through DrawDoubleButton and OnVideoRewarded, and the latter sets bClickDouble. ClickGet passes
 * that flag to the opener's callback, then HandOver plays the flights and closes the view. mAwards
 * keeps the single amounts throughout; doubling changes just the labels.
 */
#include "data/rules/common_tools.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/label.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/sdk_manager.h"
#include "ui/core/ui_view.h"
#include "ui/core/views.h"
#include "ui/rewards/ui_award_show_type.h"
#include "ui/widgets/rewarded_video.h"

namespace vorn {

/// Shows what a star chest holds and offers to double it for a video. Whoever opened it does the granting.
class UIDoubleRewardPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_StartButton", m_StartButton);
        fields.Require("m_Title", m_Title);
        fields.Require("m_DoubleButton", m_DoubleButton);
        fields.Require("m_GetButton", m_GetButton);
        fields.Require("m_Loading", m_Loading);
        fields.Require("m_Bg", m_Bg);
        fields.Require("m_CoinBase", m_CoinBase);
        fields.Require("mCoinCount", mCoinCount);
        fields.Require("m_ItemDemo", m_ItemDemo);
        fields.Require("m_ItemRoot", m_ItemRoot);
        fields.Require("m_PosList", m_PosList);
    }

    void Show() override {
        UIView::Show();
        SDKManager::Instance().HideBannerAd();
        if (const auto* data = Param<DoubleAwardData>()) {
            mAwardData = *data;
            mAwards = CommonTools::AnalysisAward(data->awards);
            StartRoutine(Offer());
        }
    }

private:
    using Labelling = void (UIAwardShowType::*)(const std::string&, int, const Node&);

    void OnCreate() override {
        m_Items = {m_ItemDemo};
        AddButtonEvent(*m_GetButton, {this, &UIDoubleRewardPanel::ClickGet});
        // Clicks go straight to mVideo; the view learns of the outcome through the two callbacks
        // given to it.
        AddButtonEvent(*m_DoubleButton, {&mVideo, &RewardedVideo::Watch});
        DrawDoubleButton();
    }

    // The double button comes after one second and the get button after two more. As the get
    // button comes last, Offer has nothing left to switch once HandOver can start.
    Routine Offer() {
        for (Node* node : {m_StartButton, m_Title, m_GetButton}) node->SetActive(false);
        OfferDouble(false);
        DrawAwards(&UIAwardShowType::SetData);
        co_await Wait(1);
        OfferDouble(true);
        co_await Wait(2);
        m_GetButton->SetActive(true);
    }

    // Labels the awards through SetData or Double. Both start from the amounts in mAwards, so
    // drawing again replaces a label rather than adding to it. Copies of the template are made
    // when there are more awards than items.
    void DrawAwards(Labelling label) {
        for (size_t i = 0; i < mAwards.size(); ++i) {
            if (i == m_Items.size()) m_Items.push_back(Copy(*m_ItemRoot, *m_ItemDemo));
            const auto& [id, num] = mAwards[i];
            const Node* target = CommonTools::Proptype(id) == PropType::Coin ? m_CoinBase : m_StartButton;
            (m_Items[i]->*label)(id, num, *target);
            m_Items[i]->GetNode().SetPosition(PlaceOf(i));
        }
    }

    /// The anchors are the place of a single award, then those of two, then those of three. More stand in rows.
    Vec2 PlaceOf(size_t index) const {
        constexpr size_t kRow = 3;
        constexpr float kRowHeight = 300;
        const size_t count = mAwards.size();
        // One award takes anchor 0. Two take anchors 1 and 2, from 2 + 0 - 1 and 2 + 1 - 1.
        if (count < kRow) return m_PosList[count + index - 1]->Position();
        // `index` is below `count`, so this unsigned difference cannot wrap. With 5 awards, the
        // first three get 4 / 3 - 0 = 1 and stand 300 off anchors 3 to 5; the other two get 1 - 1
        // = 0 and stand right on anchors 3 and 4.
        const size_t rowsBelow = (count - 1) / kRow - index / kRow;
        return m_PosList[kRow + index % kRow]->Position() + Vec2(0, kRowHeight * static_cast<float>(rowsBelow));
    }

    void OfferDouble(bool offered) {
        mDoubleOffered = offered;
        DrawDoubleButton();
    }

    // Derived from mDoubleOffered and the state of mVideo, so it has to run when either changes.
    // While a video loads, the loading sign takes the button's place. When mVideo is neither
    // loading nor idle, an offered button stays visible but its hit box is off.
    void DrawDoubleButton() {
        m_DoubleButton->SetActive(mDoubleOffered && !mVideo.IsLoading());
        m_DoubleButton->Get<HitBox>()->SetEnabled(mVideo.IsIdle());
        m_Loading->SetActive(mVideo.IsLoading());
    }

    // Withdraws the offer and redraws the awards with twice their amounts. The opener hears of the
    // doubling later, in ClickGet.
    void OnVideoRewarded() {
        bClickDouble = true;
        OfferDouble(false);
        DrawAwards(&UIAwardShowType::Double);
    }

    void ClickGet() {
        mVideo.StopWaiting();
        // Called before HandOver reads the coin total, so that coins granted during the callback
        // are in the number shown. The opener has to supply the callback.
        mAwardData.getCallback(bClickDouble);
        StartRoutine(HandOver());
        SoundManager::Play("yxw08");
        StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
        clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
    }

    // Shows the targets first, as Offer hid them. Play starts a routine and does not wait for its
    // flight, so the waits here set the pace: three awards start at 0, 0.2 and 0.4 seconds, and
    // the view closes at 1.9.
    Routine HandOver() {
        m_StartButton->SetActive(true);
        m_Title->SetActive(true);
        mCoinCount->SetText(CommonTools::CoinString());
        OfferDouble(false);
        m_GetButton->SetActive(false);
        m_Bg->SetActive(false);
        for (size_t i = 0; i < mAwards.size(); ++i) {
            if (i > 0) co_await Wait(0.2f);
            m_Items[i]->Play();
            SoundManager::Play("yxw07");
        }
        co_await Wait(1.5f);
        Close();
    }

    /// Stands in for the home page's start button, where props fly to.
    Node* m_StartButton = nullptr;
    /// Stands in for the title bar, with the counter that coins fly to.
    Node* m_Title = nullptr;
    Node* m_CoinBase = nullptr;
    Label* mCoinCount = nullptr;
    Node* m_DoubleButton = nullptr;
    Node* m_GetButton = nullptr;
    Node* m_Loading = nullptr;
    Node* m_Bg = nullptr;
    UIAwardShowType* m_ItemDemo = nullptr;
    Node* m_ItemRoot = nullptr;
    std::array<Node*, 6> m_PosList{};

    DoubleAwardData mAwardData;
    std::vector<AwardItem> mAwards;
    std::vector<UIAwardShowType*> m_Items;
    bool mDoubleOffered = true;
    /// The video has paid.
    bool bClickDouble = false;
    RewardedVideo mVideo{RewardedVideo::WhenLoaded::Show,
                         {.onChange = {this, &UIDoubleRewardPanel::DrawDoubleButton},
                          .onRewarded = {this, &UIDoubleRewardPanel::OnVideoRewarded}}};
};
VORN_COMPONENT(UIDoubleRewardPanel);

}  // namespace vorn
