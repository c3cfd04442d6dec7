#include "ui/activities/coin_bank_view.h"

#include "activities/activity_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace vorn {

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
    if (const Confige_PigRank* step = bank ? bank->CollectStep() : nullptr) mConfige = *step;
    mCollectCoins = bank ? bank->CollectCoins() : 0;
    mCoinNum->SetText(std::to_string(mCollectCoins));
    mMinNum->SetText(std::to_string(mConfige.minCoin));
    mMaxNum->SetText(std::to_string(mConfige.maxCoin));

    const auto share = [this](int coins) { return static_cast<float>(coins) / static_cast<float>(mConfige.maxCoin); };
    mSlider->SetValue(share(mCollectCoins));
    // The mark keeps clear of the number at the bar's end.
    constexpr float kFurthestMark = 0.8f;
    const float width = mSlider->GetNode().Get<Widget>()->Width();
    mMinNum->GetNode().Parent()->SetPosition({width * (std::min(share(mConfige.minCoin), kFurthestMark) - 0.5f), 0});
}

}  // namespace vorn
