/*
 * Offers a player who lost the chance to clear three rows and play on. Show keeps the ResultData
 * so that declining can pass it to the result view. Accepting needs two things, the click and the
 * battle's RoundBeg message, which may come in either order; mAccepted and mBattleIsAiming
 * remember them, and whichever comes second leads to ClearRows. Too few coins lead to the store
 * instead, and CoinChange redraws the balance.
 */
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/widgets/label.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/core/ui_manager.h"

namespace vorn {

/// The offer after a loss: three rows cleared for coins, or else the result.
class UISubductionPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_BuyButton", m_BuyButton);
        fields.Require("m_CloseButton", m_CloseButton);
        fields.Require("m_Level", m_Level);
        fields.Require("m_Cost", m_Cost);
        fields.Require("m_Coin", m_Coin);
        fields.Require("m_AddButton", m_AddButton);
        fields.Require("mIcon", mIcon);
    }

    void Show() override {
        if (const auto* result = Param<ResultData>()) mResultData = *result;
        m_Level->SetText(std::to_string(mResultData.currentLevel));
        m_Cost->SetText(std::to_string(Price()));
        DrawCoins();
        UIView::Show();
        SoundManager::Play(kOpenSound);
    }

private:
    static constexpr char kOpenSound[] = "yxw01";
    static constexpr char kBoughtSound[] = "yxn08";

    // Used by both the label and the purchase check, so the two follow the same rule.
    static int Price() { return CommonTools::PropCost(PropId::SubThree); }

    void OnCreate() override {
        AddButtonEvent(*m_BuyButton, {this, &UISubductionPanel::ClickBuyButton});
        AddButtonEvent(*m_CloseButton, {this, &UISubductionPanel::ClickCloseButton});
        AddButtonEvent(*m_AddButton, {this, &UISubductionPanel::ClickAddButton});
        AddMessageListener(DataEvt::CoinChange, {this, &UISubductionPanel::DrawCoins});
        // Listened for from creation on, since a RoundBeg missed here would leave an accepted
        // offer waiting.
        AddMessageListener(UIEvt::RoundBeg, {this, &UISubductionPanel::OnAimingBegins});
        StatisticsOfClicks::Instance().StatisticsButtonClick();
    }

    void OnStart() override { AddEffectAsync("UIEffect/Eff_Continue", *mIcon); }

    void DrawCoins() { m_Coin->SetText(CommonTools::CoinString()); }

    // With a price of 100, 99 coins open the store and 100 are enough. mAccepted stays false when
    // coins are short, so a later RoundBeg does not clear any rows. The view itself deducts
    // nothing.
    void ClickBuyButton() {
        if (GlobalData::Coins() < Price()) return ClickAddButton();
        mAccepted = true;
        if (mBattleIsAiming) ClearRows();
    }

    /// The battle reports the loss a moment before it takes props again, so a quick buyer has to wait for that.
    void OnAimingBegins() {
        mBattleIsAiming = true;
        if (mAccepted) DelayCall(0, {this, &UISubductionPanel::ClearRows});
    }

    // Closes the offer first, then tells the scene to clear the rows.
    void ClearRows() {
        Close();
        NotifyScene(SceneEvt::PropClearLine3);
        SoundManager::Play(kBoughtSound);
        AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
        analytics.TrackLevelWithUseItem(true);
        analytics.TrackUseItemWithUseCoin(true);
    }

    void ClickCloseButton() {
        Close();
        // The stored result is handed on unchanged, so the result view shows the same level and
        // outcome that this offer was opened with.
        UIManager::OpenUI<UIPlayResultPanel>(mResultData);
    }

    void ClickAddButton() { UIManager::OpenUI<UIStorePanel>(); }

    Node* m_BuyButton = nullptr;
    Node* m_CloseButton = nullptr;
    Label* m_Level = nullptr;
    Label* m_Cost = nullptr;
    Label* m_Coin = nullptr;
    Node* m_AddButton = nullptr;
    Node* mIcon = nullptr;

    ResultData mResultData;
    bool mBattleIsAiming = false;
    bool mAccepted = false;
};
VORN_COMPONENT(UISubductionPanel);

}  // namespace vorn
