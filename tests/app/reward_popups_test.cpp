/*
 * Opens the reward views in a whole game and checks what they show, when their buttons can be
 * tapped, and what reaches the record. The chest tests share one path: OpenChest earns the chest
 * and waits for its buttons, a video may double it, and ExpectChestPaid waits for the awards to
 * fly home before it compares balances. The remaining tests open a view directly with chosen
 * arguments, so they look at its display and closing without earning anything.
 */
#include "app/reward_game_test.h"
#include "engine/widgets/label.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"
#include "ui/rewards/ui_award_show_type.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class RewardPopupsTest : public RewardGameTest {
protected:
    /// Earns the first chest, of 40 coins and a prop, and opens it as far as both its buttons.
    void OpenChest() {
        // The stock is noted before the chest is opened, so that ExpectChestPaid can check the
        // gain whatever the player started with.
        mStock = GlobalData::PropCount(PropId::Addball);
        // Two levels at three stars each make the 6 stars that the first chest needs.
        mDriver->Pass(2);
        Tap("StarButton");
        EXPECT_FALSE(CanTap("DoubleButton"));
        mDriver->Seconds(1);
        EXPECT_TRUE(CanTap("DoubleButton"));
        // The buttons come one after the other: doubling is offered within the first second, plain
        // taking only later.
        EXPECT_FALSE(CanTap("GetButton"));
        mDriver->Seconds(2);
    }

    // Call it once the chest has been taken. A doubled chest has times = 2, so 80 coins on top of
    // otherCoins and two props.
    void ExpectChestPaid(int times, int otherCoins = 0) {
        mDriver->RunUntil([] { return TopView() == "UIMainPanel"; }, 3, "the awards to fly home");
        EXPECT_EQ(GlobalData::Coins(), otherCoins + 40 * times);
        EXPECT_EQ(GlobalData::PropCount(PropId::Addball), mStock + times);
        EXPECT_EQ(GlobalData::StarAwardStep(), 2);
    }

    int mStock = 0;
};

TEST_F(RewardPopupsTest, AChestNamesItsGoalAndThenPaysOnce) {
    LaunchToHome();
    Tap("StarButton");
    EXPECT_THAT(Driver::Labels(), Contains(HasSubstr("Stars needed: 6")));
    Tap("CloseButton");

    OpenChest();
    Tap("GetButton");
    Tap("PlayButton");  // is kept from the page while the awards fly
    ExpectChestPaid(1);
}

TEST_F(RewardPopupsTest, AFlownPropStaysOnThePlayButtonWhileTheCoinsGo) {
    LaunchToHome();
    OpenChest();
    Tap("GetButton");
    mDriver->Seconds(1);
    Node& view = UIManager::GetPanelScript("UIDoubleRewardPanel")->GetNode();
    const std::vector<UIAwardShowType*> awards = view.GetAllInChildren<UIAwardShowType>();
    // The order matters below: awards[0] is the coins, awards[1] the prop.
    ASSERT_EQ(awards.size(), 2U);
    const Node& prop = *awards[1]->GetNode().Find("Icon");
    EXPECT_TRUE(prop.IsActiveInScene());
    EXPECT_LT(glm::distance(prop.WorldPosition(), view.Find("PlayMark")->WorldPosition()), 1);
    const auto& coinCopies = awards[0]->GetNode().Children();
    EXPECT_TRUE(
        std::ranges::none_of(coinCopies, [](const auto& copy) { return copy->IsActive() && copy->Name() == "Icon"; }));
}

TEST_F(RewardPopupsTest, AChestIsDoubledOnlyByAWholeVideo) {
    LaunchToHome();
    OpenChest();
    SkipVideo("DoubleButton");
    // 80 would be the doubled coins; a video closed early must leave the 40.
    EXPECT_THAT(Driver::Labels(), Not(Contains("80")));

    WatchVideo("DoubleButton");
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"80", "2"}));
    EXPECT_FALSE(CanTap("DoubleButton"));
    Tap("GetButton");
    ExpectChestPaid(2);
}

TEST_F(RewardPopupsTest, AnAwaitedVideoStartsByItselfUnlessTheChestIsTakenFirst) {
    LaunchToHome();
    OpenChest();
    TapBeforeTheVideoIsThere("DoubleButton");
    // No further tap is made: the earlier one is remembered and starts the video once it has
    // loaded.
    AwaitVideo();
    mDriver->Tap("CloseAd");
    mDriver->Seconds(1);

    TapBeforeTheVideoIsThere("DoubleButton");
    mDriver->Tap("GetButton");
    ExpectChestPaid(1);
    // Taking the chest drops the waiting request, so no video may start afterwards.
    EXPECT_FALSE(IsVideoOn());
}

TEST_F(RewardPopupsTest, TheServerAcceptsADoubledChestAndVideoCoins) {
    const LocalServer server({}, LocalServer::kQuiet);
    Launch(server.GameSettings());
    CollectRewards();
    AwaitServer();
    while (TopView() != "UIMainPanel") Tap("CloseButton");
    // Read after the opening rewards are collected, so that only the chest and the shop's video
    // count towards the sum below.
    const int coins = GlobalData::Coins();

    OpenChest();
    WatchVideo("DoubleButton");
    Tap("GetButton");
    ExpectChestPaid(2, coins);
    Tap("ShopTab");
    WatchVideo("WatchButton");
    AwaitServer();
    // 80 from the doubled chest and 50 from the shop's video.
    EXPECT_EQ(server.Sql("SELECT record ->> 'coin' FROM users"), std::to_string(coins + 80 + 50));
}

TEST_F(RewardPopupsTest, TheCoinCounterCountsUpToTheBalance) {
    LaunchToHome();
    mDriver->Grant("1001:1100");
    UIManager::OpenUI<UICoinRewardPanel>(100);
    const Handle<Label> counter =
        UIManager::GetPanelScript("UICoinRewardPanel")->GetNode().FindDescendant("Count")->Get<Label>();
    std::vector<std::string> counts;
    // The counter's handle becomes empty when the view closes, which ends the loop; 200 frames are
    // the limit if it does not.
    for (int frame = 0; counter && frame < 200; ++frame, mDriver->Frames(1)) {
        if (counts.empty() || counts.back() != counter->Text()) counts.push_back(counter->Text());
    }
    // The count starts at 1100 - 100 = 1000 and rises by 12. After 1084 the last step is 16, so
    // that it ends exactly on the balance.
    EXPECT_THAT(counts, ElementsAre("1000", "1012", "1024", "1036", "1048", "1060", "1072", "1084", "1100"));
    EXPECT_EQ(TopView(), "UIMainPanel");
}

TEST_F(RewardPopupsTest, ARewardListWithNothingToShowCloses) {
    LaunchToHome();
    UIManager::OpenUI<UINormalRewardPanel>(std::vector<AwardItem>());
    EXPECT_EQ(TopView(), "UIMainPanel");

    // Opened without a list, unlike with an empty one, the view stays until it is tapped away.
    UIManager::OpenUI<UINormalRewardPanel>();
    mDriver->Seconds(0.3);
    Tap("Continue");
    EXPECT_EQ(TopView(), "UIMainPanel");
}

TEST_F(RewardPopupsTest, ABoxRevealsItsAwardsInTurnAndGrantsNothing) {
    LaunchToHome();
    UIManager::OpenUI<UIBoxRewardPanel>(std::string("3"));
    mDriver->Seconds(1);
    // Labels are compared whole, so "x190" does not count as "x1": the first award is out, the
    // others are not.
    EXPECT_THAT(Driver::Labels(), testing::AllOf(Contains("x190"), Not(Contains("x1"))));
    EXPECT_FALSE(CanTap("CloseButton"));
    const Node& first = *UIManager::GetPanelScript("UIBoxRewardPanel")->GetNode().FindDescendant("Slot1");
    const Vec2 firstPlace = first.WorldPosition();
    mDriver->Seconds(3.5);
    EXPECT_THAT(Driver::Labels(), Contains("x1").Times(3));
    // The awards that follow must not push the first one from its place.
    EXPECT_EQ(first.WorldPosition(), firstPlace);
    Tap("CloseButton");
    EXPECT_EQ(GlobalData::Coins(), 0);

    // An unknown row must still give a view that can be closed.
    UIManager::OpenUI<UIBoxRewardPanel>(std::string("no such row"));
    mDriver->Seconds(0.3);
    Tap("CloseButton");
    EXPECT_EQ(TopView(), "UIMainPanel");
}

}  // namespace
}  // namespace vorn
