/*
 * Shows the coin bank's icon while its activity is open and fills it in proportion to the coins
 * held. `Init` sets the activity's id, which `UpdateState` relies on, so it must run first; after
 * that the level is refreshed on each state change and tick.
 */
#include "activities/activity_manager.h"
#include "activities/activity_pig_rank.h"
#include "ui/activities/activity_icon.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/wave_mask.h"

namespace vorn {

/// The coin bank on the home page, filling with gold.
class UICoinBankIcon : public ActivityIcon {
public:
    void Read(Fields& fields) override { fields.Require("mMask", mMask); }

    void Init() override {
        ActivityId = Activity_PigRank::kId;
        GetNode().SetActive(ActivityManager::IsOpen(ActivityId));
    }

    void UpdateState() override {
        const bool open = ActivityManager::IsOpen(ActivityId);
        Log::Info("PigRank Activity OpenState {}", open ? "True" : "False");
        GetNode().SetActive(open);
        // Fills the icon at once, without waiting for the next tick.
        UpdateTime();
    }

    void UpdateTime() override {
        const auto* bank = ActivityManager::GetActivity<Activity_PigRank>();
        // With no bank or no current step the mask keeps its last level. Otherwise 300 coins of
        // 1200 set it to 0.25.
        if (const Confige_PigRank* step = bank ? bank->CollectStep() : nullptr) {
            mMask->SetSlide(static_cast<float>(bank->CollectCoins()) / static_cast<float>(step->maxCoin));
        }
    }

private:
    void OnCreate() override {
        AddButtonEvent(GetNode(), {this, [] { UIManager::OpenUI<UICoinBankPanel>(); }});
    }

    UIWaveMask* mMask = nullptr;
};
VORN_COMPONENT(UICoinBankIcon);

}  // namespace vorn
