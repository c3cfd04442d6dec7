/*
 * Drives the main menu from the logo to its pages and checks views, labels and nodes at chosen
 * moments. The tests change the record, the tables or the clock, rebuild the menu with ReturnHome,
 * and look at what the new page shows. The home page draws its level when it is built while the
 * title bar follows the record, so many checks depend on whether a rebuild came in between. Waits
 * are counted in frames or seconds to land before, during or after loading, star flights and
 * pop-ups.
 */
#include <fmt/format.h>

#include <any>
#include <tuple>

#include "app/game_test.h"
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_input.h"
#include "ui/core/ui_manager.h"
#include "ui/home/ui_home_panel.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Launch settings that make the GM button available; without them a tap on it throws.
constexpr std::string_view kDeveloper = R"({"developer": true})";

class MainMenuTest : public GameTest {
protected:
    // Throws instead of returning null, so a missing node fails the test by name. Inactive nodes
    // are found too, so visibility needs its own IsActive check. The reference does not outlive a
    // rebuild of the menu.
    static Node& Find(std::string_view name) {
        Node* node = UIManager::UIRoot()->FindDescendant(name);
        if (!node) throw DriveError("no node " + std::string(name));
        return *node;
    }

    /// Builds the menu anew, as the way back from a battle does, and lets its pages load.
    void ReturnHome() {
        UIManager::HideAllUI(true);
        UIManager::OpenUI<UIMainPanel>();
        mDriver->Frames(6);
    }

    // `level` is the last level won. The pass-star entry is what tells the next home page that a
    // win has just happened, so it must be set before the page is built; Pass alone starts no
    // flight.
    void ReturnFromWinning(int level) {
        UIManager::HideAllUI(true);
        mDriver->Pass(level);
        Prefs::Instance().SetInt(PlayerKey::LevelPassStar, kMaxStars);
        ReturnHome();
    }

    static size_t StarsInTheAir() { return Find("WonStars").GetAllInChildren<Sprite>().size(); }

    void EnterInGm(const std::string& tool, std::string text) {
        // Empties the field, so that text from an earlier try does not mix with the new one. The
        // tap that follows gives the field the focus for typing.
        Find(tool + "Input").Get<TextInput>()->SetValue("");
        Tap(tool + "Input");
        mDriver->Type(std::move(text));
        Tap(tool + "Button");
    }
};

TEST_F(MainMenuTest, TheLogoIsUpAtOnceAndGivesWayAfterASecond) {
    Launch();
    // The two waits of 0.8 seconds bracket the logo's second: after the first no view is up yet,
    // after the second the menu has replaced the logo.
    mDriver->Frames(5);
    EXPECT_TRUE(Scene::Root().Find("UILogo"));
    mDriver->Seconds(0.8);
    EXPECT_THAT(Driver::Views(), IsEmpty());
    mDriver->Seconds(0.8);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    EXPECT_FALSE(Scene::Root().Find("UILogo"));
}

TEST_F(MainMenuTest, TabsAndTheTitleBarSlideToTheirPagesAndShowWhatIsNew) {
    LaunchToHome();
    for (const auto& [button, page] : {std::pair{"MapTab", "UIMapPanel"},
                                       {"Coins/Add", "UIShopPanel"},
                                       {"GoalsTab", "UIAchiPanel"},
                                       {"BallsTab", "UIBallsPanel"},
                                       {"HomeTab", "UIHomePanel"}}) {
        Tap(button);
        // A page at the world's origin has slid fully into place.
        EXPECT_EQ(Find(page).WorldPosition(), Vec2(0)) << button;
    }
    EXPECT_FALSE(Find("NewBalls").IsActive());
    EXPECT_FALSE(Find("NewGoals").IsActive());

    // Grants 1240 coins and a ball. The 100 levels passed bring three stars each, hence the 300 in
    // the title bar.
    mDriver->Grant("1001:1240,2002:1");
    mDriver->Pass(100);
    // The title bar follows the record at once; the home page is drawn for the level it was made with.
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"1240", "300", "Level 1"}));
    EXPECT_TRUE(Find("NewBalls").IsActive());
    ReturnHome();
    EXPECT_THAT(Driver::Labels(), Contains("Level 101"));
    EXPECT_TRUE(Find("NewGoals").IsActive());

    for (const Record_Achi& row : TableManager::GetTable<Table_Achi>()->m_DataList) {
        // Takes the last of the comma-separated goals: "10,50,100" gives 100. Without a comma,
        // rfind returns npos, and adding 1 wraps to 0, so the whole text is used.
        GlobalData::UpdateAchi(row.ID, std::stoi(row.Goals.substr(row.Goals.rfind(',') + 1)));
    }
    EXPECT_FALSE(Find("NewGoals").IsActive());
}

TEST_F(MainMenuTest, TheMenuOpensOnThePageAskedForAndRaisesItsTabInGold) {
    LaunchToHome();
    const Node& strip = Find("Pages");
    // The page may be given as the enum or as a plain index, 0 for the shop up to 4 for the goals.
    // An index out of range, such as 7, and an empty value both lead home.
    const std::tuple<std::any, const char*, const char*> openings[] = {
        {ePanelType::Map, "UIMapPanel", "Map"},
        {0, "UIShopPanel", "Shop"},
        {7, "UIHomePanel", "Home"},
        {4, "UIAchiPanel", "Goals"},
        {{}, "UIHomePanel", "Home"},
    };
    for (const auto& [param, page, tab] : openings) {
        SCOPED_TRACE(page);
        UIManager::OpenUI<UIMainPanel>(param);
        for (int frame = 0; frame < 20; ++frame) {
            mDriver->Frames(1);
            // The strip must stand on whole units in each frame while the pages load, not just at
            // the end.
            EXPECT_EQ(strip.Position(), glm::round(strip.Position())) << "frame " << frame;
        }
        EXPECT_EQ(Find(page).WorldPosition(), Vec2(0));
        for (const char* each : {"Shop", "Balls", "Home", "Map", "Goals"}) {
            // Just one tab is raised: for the map, "IconMapOn" at scale 1.3, with the other four
            // "Off" at scale 1.
            const bool chosen = std::string_view(each) == tab;
            Node& icon = *Find(std::string(each) + "Tab").FindDescendant("Icon");
            EXPECT_EQ(icon.Get<Sprite>()->SpriteName(), fmt::format("Icon{}{}", each, chosen ? "On" : "Off"));
            EXPECT_EQ(icon.Scale(), Vec2(chosen ? 1.3f : 1)) << each;
        }
    }
}

TEST_F(MainMenuTest, TheMenuMayGoWhileItsPagesLoadOrItsStarsFly) {
    LaunchToHome();
    // The small counts take the menu away while its pages load, 80 while the stars fly. The
    // pass-star entry is set anew each round because a page uses it up.
    for (const int frames : {0, 1, 2, 3, 4, 80}) {
        Prefs::Instance().SetInt(PlayerKey::LevelPassStar, kMaxStars);
        UIManager::OpenUI<UIMainPanel>();
        mDriver->Frames(frames);
        UIManager::HideAllUI(true);
    }
    // Gives anything left over from the removed menus time to run, which must neither fail nor
    // bring a label back.
    mDriver->Seconds(2);
    EXPECT_THAT(Driver::Labels(), IsEmpty());
}

TEST_F(MainMenuTest, QueuedViewsPopHeaviestFirstOnceThePageHasSettled) {
    LaunchToHome();
    UIManager::HideAllUI(true);
    // With no home page up, these only queue. The third call replaces the first, as both name the
    // same view: its weight, its text and its PopType all give way, so weight 9 no longer counts.
    UIHomePanel::RegisterPop<UIPromitPanel>(9, PopType::Always, std::string("replaced"));
    UIHomePanel::RegisterPop<UIWarningPanel>(2, PopType::Always);
    UIHomePanel::RegisterPop<UIPromitPanel>(1, PopType::Once, std::string("lightest"));
    EXPECT_THAT(Driver::Views(), IsEmpty());

    ReturnHome();
    UIHomePanel::RegisterPop<UIGMPanel>(3, PopType::Once);
    // Play does nothing while views wait to pop.
    Tap("PlayButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    mDriver->Seconds(1);
    // Opened by falling weight, 3, 2, 1, so the lightest ends up on top.
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UIGMPanel", "UIWarningPanel", "UIPromitPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("lightest"));

    ReturnHome();
    mDriver->Seconds(1.1);
    // The Once views are spent; only the Always view comes back with a new page.
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UIWarningPanel"));

    UIHomePanel::UnRegisterPop<UIWarningPanel>();
    UIManager::HideUI<UIWarningPanel>(true);
    // The page has already settled, so this one opens at once instead of queueing.
    UIHomePanel::RegisterPop<UIPromitPanel>(1, PopType::Once);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UIPromitPanel"));
}

TEST_F(MainMenuTest, WonStarsFlyIntoTheChestBeforeThePageMovesOn) {
    LaunchToHome();
    TableManager::FillTable<Table_StarAward>(R"([{"ID": "1", "Dif": 0, "Goal": 10, "Award": "1001:5"}])");
    ReturnFromWinning(2);
    // The record already holds 6 stars, but the page starts from the state before the win: level 2
    // and 6 - 3 = 3 stars.
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Level 2", "3/10"}));
    EXPECT_EQ(StarsInTheAir(), 1);

    // Leaving the home page and coming back must not cut the flight short. The stars set off one
    // after another, so by now all three are up.
    Tap("MapTab");
    Tap("HomeTab");
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Level 2", "3/10"}));
    EXPECT_EQ(StarsInTheAir(), 3);

    mDriver->Seconds(1.6);
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Level 3", "6/10"}));
    EXPECT_EQ(StarsInTheAir(), 0);
    // The win was used up by the first page, so a rebuild starts no second flight.
    ReturnHome();
    EXPECT_EQ(StarsInTheAir(), 0);
}

TEST_F(MainMenuTest, TheChestPaysEachStepOnceAndRestsAfterTheLast) {
    LaunchToHome();
    TableManager::FillTable<Table_StarAward>(R"([{"ID": "1", "Dif": 0, "Goal": 3, "Award": "1001:5"},
                                                 {"ID": "2", "Dif": 3, "Goal": 3, "Award": "1001:100"}])");
    // With no stars yet, the button shows the list of awards; once the goal is reached it offers
    // the reward.
    Tap("StarButton");
    EXPECT_EQ(TopView(), "UIStarAwardPanel");
    UIManager::HideUI<UIStarAwardPanel>(true);
    mDriver->Pass(2);
    ReturnHome();
    EXPECT_THAT(Driver::Labels(), Contains("6/3")) << "stars past the unopened chest stay on its count";
    mDriver->Seconds(1.1);
    Tap("StarButton");
    EXPECT_EQ(TopView(), "UIDoubleRewardPanel");

    // The first call pays 5, the second pays 100 doubled, and the third finds no step left and
    // pays nothing: 5 + 200 = 205. The step ends at 3, one past the last row.
    for (const bool doubled : {false, true, true}) Find("UIHomePanel").Get<UIHomePanel>()->GetStarAward(doubled);
    EXPECT_EQ(GlobalData::Coins(), 205);
    EXPECT_EQ(GlobalData::StarAwardStep(), 3);

    ReturnFromWinning(3);
    mDriver->Seconds(2.5);
    EXPECT_THAT(Driver::Labels(), Contains("Level 4"));
    EXPECT_TRUE(Find("StarButton").Find("Bar")->IsActive());
}

TEST_F(MainMenuTest, TheChestsStepsFollowEachOtherUpToTheLastStar) {
    LaunchToHome();
    int stars = 0;
    int step = 0;
    for (const Record_StarAward& row : TableManager::GetTable<Table_StarAward>()->m_DataList) {
        EXPECT_EQ(row.ID, std::to_string(++step));
        // `Dif` must equal the sum of the goals before it: exchange returns the old total and then
        // adds this row's goal. Goals of 3 and 3 need 0 and 3.
        EXPECT_EQ(row.Dif, std::exchange(stars, stars + row.Goal)) << row.ID;
        EXPECT_LE(CommonTools::AnalysisAward(row.Award).size(), 3) << row.ID;
    }
    // The goals add up to exactly the stars of all levels, so the last chest can be reached and no
    // star is left over.
    EXPECT_EQ(stars, kMaxStars * std::ssize(TableManager::GetTable<Table_Level>()->m_DataList));
}

TEST_F(MainMenuTest, OfflineTheSignInPointGoesOutUntilANewDaysPage) {
    constexpr int64_t kNoonOnJanuary31 = 1'769'860'800'000;
    LaunchToHome();
    Time::SetUnixMs(kNoonOnJanuary31);
    const auto pointIsLit = [] { return Find("SignButton").Find("RedPoint")->IsActive(); };
    EXPECT_TRUE(pointIsLit());

    Tap("SignButton");
    mDriver->Seconds(3);
    EXPECT_FALSE(pointIsLit());

    // Thirteen hours after noon is one o'clock the next day.
    Time::SetUnixMs(kNoonOnJanuary31 + 13 * 3'600'000);
    mDriver->Seconds(2);
    EXPECT_FALSE(pointIsLit()) << "the page looks again only when it is built or the sign-in changes";
    ReturnHome();
    EXPECT_TRUE(pointIsLit());
}

TEST_F(MainMenuTest, TheGmPanelIsForDevelopersAndTakesOnlyNumbersInRange) {
    LaunchToHome();
    EXPECT_THROW(mDriver->Tap("GmButton"), DriveError);

    LaunchToHome(kDeveloper);
    Tap("GmButton");
    // Empty, zero, not a number, and too large for a 32-bit int: none may change the record or
    // close the panel.
    for (const char* text : {"", "0", "many", "99999999999"}) {
        EnterInGm("Jump", text);
        EnterInGm("Unlock", text);
    }
    // One past the last level, 3000.
    EnterInGm("Unlock", "3001");
    ASSERT_EQ(TopView(), "UIGMPanel");
    EXPECT_EQ(GlobalData::Stars(), 0);

    EnterInGm("Unlock", "20");
    EXPECT_EQ(GlobalData::Stars(), 60);
    // Jump comes last because it leaves the panel. It opens the preview of a level that has not
    // been unlocked.
    EnterInGm("Jump", "777");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UILevelReviewPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("777"));
}

TEST_F(MainMenuTest, ALevelWithoutARowOrAFileGivesAPromptInsteadOfItsPreview) {
    LaunchToHome();
    // Level 3001 is next after the last win, and the table has no row for it.
    mDriver->Pass(3000);
    Tap("PlayButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UIPromitPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("Level 3001 is not available."));

    UIManager::HideAllUI(true);
    // Here the row exists but its file does not. Only the preview is asked for, yet the menu is
    // expected beneath the prompt, and the logged error must name the file.
    TableManager::FillTable<Table_Level>(R"([{"ID": "7", "DataPath": "LevelDatas/lost"}])");
    UIManager::OpenUI<UILevelReviewPanel>(7);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel", "UIPromitPanel"));
    EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("lost")));
}

}  // namespace
}  // namespace vorn
