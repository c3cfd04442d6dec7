#pragma once
#include "app/battle_game_test.h"
#include "data/rules/common_tools.h"
#include "platform/local/local_ads.h"

namespace vorn {

/// A whole game in which videos are watched and rewards collected.
class RewardGameTest : public BattleGameTest {
protected:
    static bool IsVideoOn() { return CanTap("CloseAd"); }

    void AwaitVideo() { mDriver->RunUntil(IsVideoOn, 2, "the video to start"); }

    /// Taps the button and sits through its video.
    void WatchVideo(std::string_view button) {
        mDriver->Tap(button);
        AwaitVideo();
        mDriver->RunUntil([] { return !IsVideoOn(); }, 60, "the video to end");
        mDriver->Seconds(0.1);
    }

    /// The same, but closes it early.
    void SkipVideo(std::string_view button) {
        mDriver->Tap(button);
        AwaitVideo();
        mDriver->Tap("CloseAd");
        mDriver->RunUntil([button] { return CanTap(button); }, 10, "the button to come back");
    }

    /// Taps the button at a moment when the next video is still loading.
    void TapBeforeTheVideoIsThere(std::string_view button) {
        LocalAds::Get().script.noFill = true;
        SkipVideo(button);
        mDriver->Tap(button);
        LocalAds::Get().script.noFill = false;
        EXPECT_FALSE(IsVideoOn());
        EXPECT_FALSE(CanTap(button));
    }

    /// Taps through the reward list, and gives the numbers that it showed.
    std::vector<std::string> CollectRewards() {
        mDriver->Wait("UINormalRewardPanel");
        std::vector<std::string> numbers;
        while (TopView() == "UINormalRewardPanel") {
            mDriver->Seconds(0.4);
            numbers.push_back(Driver::Labels().end()[-2]);
            mDriver->Tap("Continue");
        }
        return numbers;
    }
};

}  // namespace vorn
