/*
 * Checks the shop page and the store view, which both list Table_Shop, and the coins earned there
 * by watching videos. Some tests fill that table with rows of their own; another compares its
 * awards with those of other tables through AwardsOf. The battle tests follow the pause: opening
 * the store halts the game, and closing it lets the shot, or the offer beneath, carry on. Coins
 * are compared as absolute totals, so these tests rely on a launch that starts with none.
 */
#include <map>

#include "app/reward_game_test.h"
#include "data/tables/table_manager.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using Goods = std::map<std::string, int>;

/// What the rows from `first` to `last` of a table award together.
template <class Row>
Goods AwardsOf(int first, int last) {
    // A map, so that two lists of awards compare equal whatever order they were written in. Rows
    // that give 50 and 100 of one prop end as a single entry of 150.
    Goods goods;
    for (int id = first; id <= last; ++id) {
        const std::string& award = TableManager::GetRecord<Row>(std::to_string(id))->Award;
        for (const auto& [prop, num] : CommonTools::AnalysisAward(award)) goods[prop] += num;
    }
    return goods;
}

class ShopTest : public RewardGameTest {
protected:
    static bool IsPaused() { return GameCore::Instance().scene()->isPause(); }

    void AwaitView(std::string_view view) {
        mDriver->RunUntil([view] { return TopView() == view; }, 4, view);
    }
};

TEST_F(ShopTest, AWholeVideoGivesCoinsAndASkippedOneDoesNot) {
    LaunchToHome();
    Tap("Coins/Add");
    SkipVideo("WatchButton");
    EXPECT_EQ(TopView(), "UIMainPanel");
    EXPECT_EQ(GlobalData::Coins(), 0);

    // A press that finds no video waits for one, and then offers it again.
    TapBeforeTheVideoIsThere("WatchButton");
    mDriver->Seconds(1);
    EXPECT_FALSE(IsVideoOn());

    // Each whole video adds 50 to the total. Nothing is pressed before the main panel is awaited,
    // so the reward panel has to close by itself.
    for (const int coins : {50, 100}) {
        WatchVideo("WatchButton");
        EXPECT_EQ(TopView(), "UICoinRewardPanel");
        EXPECT_EQ(GlobalData::Coins(), coins);
        AwaitView("UIMainPanel");
    }
}

TEST_F(ShopTest, MoreShowsTheRestOfTheEntriesOnceAndLeavesTheListWhereItWas) {
    LaunchToHome();
    Tap("ShopTab");
    EXPECT_FALSE(CanTap("InfoButton"));
    // Held across the press below: the comparison needs this very node to stay in the list, at the
    // same height, while further entries are added.
    const Node& first = *UIManager::UIRoot()->FindDescendant("UIShopPanel")->FindDescendant("Items")->Find("1");
    const float top = first.WorldPosition().y;
    Tap("MoreButton");
    mDriver->Seconds(1);
    EXPECT_FALSE(CanTap("UIShopPanel/Foot/MoreButton"));
    EXPECT_EQ(first.WorldPosition().y, top);
    EXPECT_FALSE(CanTap("InfoButton")) << "the last entry waits below the fold";
    // The finger travels 900 units in nine moves of 100, then a second passes for the list to come
    // to rest before the last entry is pressed.
    mDriver->Down({540, 1400});
    for (float y = 1300; y >= 500; y -= 100) mDriver->Move({540, y});
    mDriver->Up({540, 500});
    mDriver->Seconds(1);
    Tap("InfoButton");
    EXPECT_THAT(Driver::Labels(), Contains(CommonTools::FormatLan("UI_ShopWindow_Text2")));

    // With nothing more to show, the button is there all the same, and goes at its press.
    TableManager::FillTable<Table_Shop>(R"([{"ID": "1", "AssetPath": "UI/UIShop/VideoCoins"},
                                            {"ID": "2", "AssetPath": "UI/UIShop/AdFree"}])");
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIMainPanel>();
    mDriver->Seconds(1);
    Tap("ShopTab");
    Tap("MoreButton");
    EXPECT_FALSE(CanTap("UIShopPanel/Foot/MoreButton"));
    EXPECT_TRUE(CanTap("InfoButton"));
}

TEST_F(ShopTest, EntriesStandInTheOrderOfTheirNumbers) {
    LaunchToHome();
    TableManager::FillTable<Table_Shop>(R"([{"ID": "10", "AssetPath": "UI/UIShop/VideoCoins"},
                                            {"ID": "9", "AssetPath": "UI/UIShop/StarBox"}])");
    // Opened twice, because a second opening that added its entries to the old ones would leave
    // four children instead of two.
    UIManager::OpenUI<UIStorePanel>();
    UIManager::OpenUI<UIStorePanel>();
    Node& list = *UIManager::GetPanelScript("UIStorePanel")->GetNode().FindDescendant("Items");
    ASSERT_EQ(list.Children().size(), 2u);
    // As text "10" sorts before "9"; by number 9 comes first and stands higher, at the greater y.
    EXPECT_GT(list.Find("9")->Position().y, list.Find("10")->Position().y);
    EXPECT_FALSE(list.Find("9/StarBox/Tag")->IsActive());
}

TEST_F(ShopTest, TheStoresListRisesAsFarAsItsCloseButtonStandsAboveItsPlace) {
    LaunchToHome();
    UIManager::OpenUI<UIStorePanel>();
    mDriver->Seconds(1);
    Node& view = UIManager::GetPanelScript("UIStorePanel")->GetNode();
    const Node& list = *view.FindDescendant("List");
    const float before = list.WorldPosition().y;
    UIManager::OpenUI<UIStorePanel>();
    EXPECT_EQ(list.WorldPosition().y, before) << "the close button stands in its place";

    Node& base = *view.FindDescendant("Base");
    // With the base 100 lower, the list must end 100 higher. The opening after that must give the
    // same height again; a rise counted from the last position would give 200.
    base.SetPosition(base.Position() - Vec2(0, 100));
    UIManager::OpenUI<UIStorePanel>();
    EXPECT_NEAR(list.WorldPosition().y, before + 100, 0.01);
    UIManager::OpenUI<UIStorePanel>();
    EXPECT_NEAR(list.WorldPosition().y, before + 100, 0.01) << "each opening rises from the list's own place";
}

TEST_F(ShopTest, TheTagsTellTheTruthAboutWhereGoodsAreEarned) {
    LaunchToHome();
    // Awards are compared as pairs of prop and number, so a superset must hold the same amounts
    // and not just the same props.
    const auto entry = [](int id) { return AwardsOf<Record_Shop>(id, id); };
    EXPECT_THAT(AwardsOf<Record_StarAward>(4, 4), IsSupersetOf(entry(2)));
    EXPECT_EQ(AwardsOf<Record_Sign>(1, 6), entry(3));
    EXPECT_EQ(AwardsOf<Record_StarAward>(1, 3), entry(4));
    for (int day = 7; day <= 91; day += 7) EXPECT_THAT(AwardsOf<Record_Sign>(day, day), IsSupersetOf(entry(5)));
    EXPECT_THAT(AwardsOf<Record_AchiGoal>(303, 303), IsSupersetOf(entry(6)));
}

TEST_F(ShopTest, AShotStandsStillFromTheStoresOpeningToItsClose) {
    Begin({". . . . 99"});
    mDriver->Shoot(90);
    Tap("AimButton");
    WatchVideo("WatchButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIBattlePanel", "UIStorePanel", "UICoinRewardPanel"));
    AwaitView("UIStorePanel");
    // Still 99, although the shot was fired before the store opened. The hit that makes it 98
    // falls after the close.
    EXPECT_THAT(HitPoints(), ElementsAre(99));
    EXPECT_EQ(GlobalData::Coins(), 50);

    Tap("CloseButton");
    mDriver->Settle();
    EXPECT_THAT(HitPoints(), ElementsAre(98));
}

TEST_F(ShopTest, VideoCoinsFromTheStorePayForTheContinueOffer) {
    Begin(kLostInOneShot);
    // Exactly one video short of the price: at a cost of 120, say, 70 are granted, the video adds
    // 50, and the purchase leaves 0.
    mDriver->Grant("1001:" + std::to_string(CommonTools::PropCost(PropId::SubThree) - 50));
    mDriver->Shoot(90);
    mDriver->Wait("UISubductionPanel");
    mDriver->Seconds(0.4);
    Tap("BuyButton");
    EXPECT_TRUE(IsPaused());
    WatchVideo("WatchButton");
    AwaitView("UIStorePanel");
    Tap("CloseButton");
    EXPECT_EQ(TopView(), "UISubductionPanel");

    Tap("BuyButton");
    mDriver->Settle();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Battle().state, "AimState");
    EXPECT_EQ(GlobalData::Coins(), 0);
}

}  // namespace
}  // namespace vorn
