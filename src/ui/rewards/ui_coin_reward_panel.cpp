/*
 * Animates a gain that is already part of the player's balance. Show works back from the final
 * balance to the amount before the gain, and Celebrate runs the timed sequence up to the flight
 * and closes the view after it. OnCoinLanded moves the counter on with each landing.
 */
#include "data/player/global_data.h"
#include "engine/animation/animation.h"
#include "engine/widgets/label.h"
#include "gameplay/sound/sound_manager.h"
#include "ui/core/ui_view.h"
#include "ui/widgets/fly_to_target.h"

namespace vorn {

/// Celebrates coins that have already been granted: they burst apart and fly to a counter, which counts up.
class UICoinRewardPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_CoinItem", m_CoinItem);
        fields.Require("mCoinNum", mCoinNum);
        fields.Require("mOwnCoinNum", mOwnCoinNum);
        fields.Require("m_CoinEndPos", m_CoinEndPos);
        fields.Require("mFlyRoot", mFlyRoot);
        fields.Require("mRoot", mRoot);
        fields.Require("mEff", mEff);
        fields.Require("m_CoinList", m_CoinList);
    }

    void Show() override {
        UIView::Show();
        const int* gain = Param<int>();
        if (!gain) return Close();
        // Set before the check below, so that the last coin lands on the newest balance. If 50
        // more arrive while a gain of 100 is being counted up to 1000, the count ends at 1050,
        // with its start and steps unchanged.
        mFinalCoinNum = GlobalData::Coins();
        if (mSequence.IsRunning()) return;  // a further gain joins the count that is under way

        baseCoinNum = mFinalCoinNum - *gain;
        // Integer division drops the rest: a gain of 100 makes steps of 12, and a gain below 8
        // makes steps of 0.
        difCoinNum = *gain / kCountSteps;
        mOwnCoinNum->SetText(std::to_string(baseCoinNum));
        mCoinNum->SetText(std::to_string(*gain));
        mSequence = StartRoutine(Celebrate());
    }

private:
    static constexpr int kCountSteps = 8;
    static constexpr float kCoinInterval = 0.1f;

    Routine Celebrate() {
        mFlyRoot->GetNode().SetActive(false);
        co_await Wait(0.3f);
        AddEffect("UIEffect/Eff_Shdian_Settlement", *mRoot);
        SoundManager::Play("yxw14");
        m_CoinItem->SetActive(false);
        mCoinNum->GetNode().SetActive(false);
        mFlyRoot->GetNode().SetActive(true);
        co_await Wait(0.2f);
        mEff->SetActive(false);
        co_await Wait(0.33f);
        // The animation is halted before the flight begins to move the coins.
        mFlyRoot->Stop();
        co_await Wait(0.1f);
        const Flight flight{.interval = kCoinInterval, .onLand = {this, &UICoinRewardPanel::OnCoinLanded}};
        co_await FlyToTarget(m_CoinList, m_CoinEndPos, flight);
        co_await Wait(0.5f - kCoinInterval);
        Close();
    }

    // With a balance of 1000 after a gain of 100, the counter starts at 900 and goes to 912, 924
    // and so on. The last coin of the list writes the balance itself instead of a sum, which makes
    // up for what the division dropped.
    void OnCoinLanded() {
        AddEffect("UIEffect/Eff_Shdian_Settlement_jinbi", *m_CoinEndPos);
        const bool last = ++mIndex == std::ssize(m_CoinList);
        mOwnCoinNum->SetText(std::to_string(last ? mFinalCoinNum : baseCoinNum + difCoinNum * mIndex));
    }

    Node* m_CoinItem = nullptr;
    Label* mCoinNum = nullptr;
    Label* mOwnCoinNum = nullptr;
    Node* m_CoinEndPos = nullptr;
    Animation* mFlyRoot = nullptr;
    Node* mRoot = nullptr;
    Node* mEff = nullptr;
    std::vector<Node*> m_CoinList;

    Task mSequence;
    /// The coins that have landed.
    int mIndex = 0;
    int baseCoinNum = 0;
    /// What each of them adds to the counter.
    int difCoinNum = 0;
    int mFinalCoinNum = 0;
};
VORN_COMPONENT(UICoinRewardPanel);

}  // namespace vorn
