/*
 * Plays the stars earned in a level flying to the bank, then closes the view. `Show` draws the
 * gauge, lights one star for each one earned and starts `Animate`, which sends off only the lit
 * ones.
 */
#include "data/rules/ids.h"
#include "engine/widgets/label.h"
#include "ui/activities/coin_bank_view.h"
#include "ui/widgets/fly_to_target.h"

namespace vorn {

/// The stars of a level fly into the coin bank; then it goes by itself.
class UICoinBankShowPanel : public CoinBankView {
public:
    void Read(Fields& fields) override {
        CoinBankView::Read(fields);
        fields.Require("mStars", mStars);
        fields.Require("mCoinAddNum", mCoinAddNum);
        fields.Require("mFlyPos", mFlyPos);
        fields.Require("mEff", mEff);
    }

    void Show() override {
        UIView::Show();
        if (const int* stars = Param<int>()) mAddStar = *stars;
        mEff->SetActive(false);
        DrawGauge();
        // Coins are looked up only for 1 to `kMaxStars`; other counts leave the text as it was.
        if (mAddStar >= 1 && mAddStar <= kMaxStars) {
            mCoinAddNum->SetText("+" + std::to_string(mConfige.CoinsFor(mAddStar)));
        }
        // `std::cmp_less` keeps a negative count negative; a plain comparison would turn it into a
        // huge unsigned number and light every star.
        for (size_t i = 0; i < mStars.size(); ++i) mStars[i]->SetActive(std::cmp_less(i, mAddStar));
        // Ends an earlier run, whose `Close` would otherwise cut this showing short.
        mAnimation.Stop();
        mAnimation = StartRoutine(Animate());
    }

private:
    Routine Animate() {
        constexpr float kSecondsAfterLastStar = 2;
        // A copy, so dropping the unlit stars leaves `mStars` whole for the next show.
        std::vector<Node*> stars = mStars;
        std::erase_if(stars, [](const Node* star) { return !star->IsActive(); });
        const Flight flight{.onLand = {this, [this] { mEff->Restart(); }}};

        co_await WaitRealtime(1);
        co_await FlyToTarget(stars, mFlyPos, flight);
        // After a flight, its interval is taken off the two seconds: an interval of 0.5 leaves
        // 1.5.
        co_await WaitRealtime(kSecondsAfterLastStar - (stars.empty() ? 0 : flight.interval));
        Close();
    }

    std::vector<Node*> mStars;
    Label* mCoinAddNum = nullptr;
    Node* mFlyPos = nullptr;
    Node* mEff = nullptr;
    int mAddStar = 0;
    Task mAnimation;
};
VORN_COMPONENT(UICoinBankShowPanel);

}  // namespace vorn
