/*
 * Reads the coin bank's current step and coins, and draws them as a bar with three numbers.
 */
#include "ui/activities/coin_bank_view.h"

#include "activities/activity_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace vorn {

// Dereferences without a check, so call it only while the activity exists.
Activity_PigRank& CoinBankView::Bank() {
    return *ActivityManager::GetActivity<Activity_PigRank>();
}

void CoinBankView::Read(Fields& fields) {
    fields.Require("mSlider", mSlider);
    fields.Require("mCoinNum", mCoinNum);
    fields.Require("mMinNum", mMinNum);
    fields.Require("mMaxNum", mMaxNum);
}

void CoinBankView::DrawGauge() {
    const auto* bank = ActivityManager::GetActivity<Activity_PigRank>();
    // The step is copied, so the limits can still be drawn after the bank closes, with the coins
    // at 0.
    if (const Confige_PigRank* step = bank ? bank->CollectStep() : nullptr) mConfige = *step;
    mCollectCoins = bank ? bank->CollectCoins() : 0;
    mCoinNum->SetText(std::to_string(mCollectCoins));
    mMinNum->SetText(std::to_string(mConfige.minCoin));
    mMaxNum->SetText(std::to_string(mConfige.maxCoin));
    // With 150 coins of 600 the bar stands at 0.25; the casts keep the fraction that integer
    // division would drop.
    mSlider->SetValue(static_cast<float>(mCollectCoins) / static_cast<float>(mConfige.maxCoin));
}

}  // namespace vorn
