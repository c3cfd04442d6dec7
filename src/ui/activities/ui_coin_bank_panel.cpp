/*
 * Draws the bank in one of three stages, filling, ready or full, and runs the purchase that breaks
 * it. `Draw` takes the bank's state through `DrawGauge`, and the stage, the hint and the right to
 * break all follow from the values stored there. A purchase that succeeds starts the `Break`
 * routine, which plays the burst, opens the reward panel and draws the bank again. The clock is
 * written on the activity's time message, and the view closes when the activity does.
 */
#include "activities/activity_manager.h"
#include "engine/widgets/label.h"
#include "ui/activities/coin_bank_view.h"
#include "ui/core/ui_manager.h"

namespace vorn {

/// The coin bank: how full it is, how long it runs, and the button that breaks it.
class UICoinBankPanel : public CoinBankView {
public:
    void Read(Fields& fields) override {
        CoinBankView::Read(fields);
        fields.Require("mHelp", mHelp);
        fields.Require("mCloseButton", mCloseButton);
        fields.Require("mSelectButton", mSelectButton);
        fields.Require("mSelect", mSelect);
        fields.Require("mBuyButton", mBuyButton);
        fields.Require("mPromitOne", mPromitOne);
        fields.Require("mPromitTwo", mPromitTwo);
        fields.Require("mTime", mTime);
        fields.Require("mDiscount", mDiscount);
        fields.Require("mPigRoot", mPigRoot);
    }

    void Show() override {
        UIView::Show();
        Draw();
    }

private:
    // Text keys and effect for one stage; a null effect means that the stage has none.
    struct Stage {
        const char* title;
        const char* hint;
        const char* effect;
    };
    static constexpr Stage kFilling{"UI_Bank_Text2", "UI_Bank_Text3", nullptr};
    static constexpr Stage kReady{"UI_Bank_Text4", "UI_Bank_Text5", "UIEffect/Eff_PigCoin_StepTwo"};
    static constexpr Stage kFull{"UI_Bank_Text6", "UI_Bank_Text7", "UIEffect/Eff_PigCoin_StepThree"};

    void OnCreate() override {
        AddButtonEvent(*mBuyButton, {this, &UICoinBankPanel::ClickBuy});
        AddButtonEvent(*mCloseButton, {this, &UICoinBankPanel::Close});
        AddButtonEvent(*mSelectButton, {this, &UICoinBankPanel::ClickSelect});
        AddButtonEvent(*mHelp, {this, [] { UIManager::OpenUI<UICoinBankHelpPanel>(); }});
        AddMessageListener(DataEvt::ActivityTime, {this, &UICoinBankPanel::DrawTime});
        AddMessageListener(DataEvt::ActivityClose, {this, &UICoinBankPanel::Close});
        mSelect->SetActive(Activity_PigRank::IsQuiet());
        // Made first, so that the bank stays behind the step's effect however late it loads.
        AddEffectAsync("UIEffect/Eff_PigRank", mPigRoot->AddChild("Bank"));
    }

    void Draw() {
        DrawGauge();
        const bool full = mCollectCoins >= mConfige.maxCoin;
        // Both limits are inclusive. With a minimum of 100 and a maximum of 300, 99 coins are
        // filling, 100 ready and 300 full.
        const Stage& stage = mCollectCoins < mConfige.minCoin ? kFilling : (full ? kFull : kReady);
        mPromitOne->languagetext(stage.title);
        // The argument is the number of coins still lacking: 40 held of a minimum of 100 gives 60.
        mPromitTwo->SetText(CommonTools::FormatLan(stage.hint, {std::to_string(mConfige.minCoin - mCollectCoins)}));
        mDiscount->SetText(std::to_string(mConfige.discount) + "%");
        // Toggles the label's parent, so that what surrounds the number goes with it.
        mDiscount->GetNode().Parent()->SetActive(full);

        // `Draw` runs on each show and after each break, so the previous effect goes first, or
        // effects would pile up under the root.
        if (mCoinEff) mCoinEff->Destroy();
        if (stage.effect) mCoinEff = AddEffect(stage.effect, *mPigRoot);
    }

    void DrawTime() {
        mTime->SetText(CommonTools::FormaRemaintTime(ActivityManager::RemainTime(Activity_PigRank::kId)));
    }

    /// A bank that has closed is not broken, whatever it held.
    bool CanBreak() const {
        // Judges by the coins last drawn, while whether the bank is open is asked anew.
        return ActivityManager::IsOpen(Activity_PigRank::kId) && mCollectCoins >= mConfige.minCoin;
    }

    void ClickBuy() {
        // Ignores taps while an earlier break is still playing.
        if (mBreaking.IsRunning()) return;
        if (!CanBreak()) return Close();
        // The callback is set only for the length of `BuyCoins`, so only a success reported within
        // that call starts the break.
        Bank().mBuySuccedCallBack = {this, [this](int paid) { mBreaking = StartRoutine(Break(paid)); }};
        Bank().BuyCoins();
        Bank().mBuySuccedCallBack = {};
    }

    // Hides the bank behind the burst, opens the reward after half a second, and brings the bank
    // back 2.5 seconds later, 3 seconds in all.
    Routine Break(int paid) {
        mPigRoot->SetActive(false);
        const Handle<Node> burst = AddEffect("UIEffect/Eff_Pig_jinbi", GetNode());
        co_await WaitRealtime(0.5f);
        UIManager::OpenUI<UICoinRewardPanel>(paid);
        co_await WaitRealtime(2.5f);
        mPigRoot->SetActive(true);
        // Draws the gauge and stage from the bank as it stands after the purchase.
        Draw();
        // The handle is tested because the effect may be gone by the end of the waits.
        if (burst) burst->Destroy();
    }

    void ClickSelect() {
        mSelect->SetActive(!mSelect->IsActive());
        // Reads the state back after the toggle, so the saved setting matches the mark on screen.
        Activity_PigRank::SetQuiet(mSelect->IsActive());
    }

    Node* mHelp = nullptr;
    Node* mCloseButton = nullptr;
    Node* mSelectButton = nullptr;
    Node* mSelect = nullptr;
    Node* mBuyButton = nullptr;
    Label* mPromitOne = nullptr;
    Label* mPromitTwo = nullptr;
    Label* mTime = nullptr;
    Label* mDiscount = nullptr;
    Node* mPigRoot = nullptr;
    Handle<Node> mCoinEff;
    Task mBreaking;
};
VORN_COMPONENT(UICoinBankPanel);

}  // namespace vorn
