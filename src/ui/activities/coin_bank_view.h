#pragma once
#include "activities/activity_pig_rank.h"
#include "ui/core/ui_view.h"

namespace vorn {

class Label;
class ProgressBar;

/// A view with the coin bank's gauge: what it holds, and the coins it can be broken at and holds at most.
class CoinBankView : public UIView {
public:
    void Read(Fields& fields) override;

protected:
    static Activity_PigRank& Bank();

    /// Takes the bank as it stands into `mConfige` and `mCollectCoins`. A closed bank leaves the step as it was.
    void DrawGauge();

    Confige_PigRank mConfige;
    int mCollectCoins = 0;

private:
    ProgressBar* mSlider = nullptr;
    Label* mCoinNum = nullptr;
    Label* mMinNum = nullptr;
    Label* mMaxNum = nullptr;
};

}  // namespace vorn
