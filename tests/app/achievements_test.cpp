/*
 * Plays through achievements and ball skins in the running game, by tapping its views and reading
 * their labels. `OpenGoals` replaces the achievement tables with fixed ones, passes some levels
 * and opens the goals page; `Claim` takes a reward from there. The tests then compare what was
 * paid with `GlobalData`, with the reports, and with what is left after a restart.
 */
#include <fstream>
#include <sstream>

#include "app/battle_game_test.h"
#include "data/player/player_key.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Gives the achievement for levels, "3", goals that do not change with the game's balance.
class AchievementTest : public BattleGameTest {
protected:
    // The tables are filled only once the game has loaded its own, which would otherwise replace
    // them. The page is opened after the levels are passed, so that it shows their count.
    void OpenGoals(int levelsPassed, std::string_view settings = "{}") {
        Launch(settings);
        mDriver->RunUntil([] { return TableManager::Instance().IsInited(); }, 10, "the tables");
        // Goal 301 needs 2 levels. Goal 302 needs 9 but counts from 2, so after 3 levels it stands
        // at 3 - 2 = 1 of 9 - 2 = 7.
        TableManager::FillTable<Table_AchiGoal>(R"([
            {"ID": "301", "Goal": 3, "DifNum": 0, "GoalNum": 2, "Award": "1001:70,2005:1"},
            {"ID": "302", "Goal": 3, "DifNum": 2, "GoalNum": 9, "Award": "1003:4"}])");
        TableManager::FillTable<Table_Achi>(
            R"([{"ID": "3", "Icon": "Achi_3", "Flag": "Achi_Name3", "Info": "Achi_Info3", "Goals": "301,302"}])");
        mDriver->Wait("UIMainPanel");
        SkipPopUps();
        mDriver->Pass(levelsPassed);
        Tap("GoalsTab");
    }

    // Closes the reward panel as well, so that the next tap reaches the page below. A failed
    // `ASSERT` leaves only this helper, and the test goes on.
    void Claim(std::string_view button) {
        Tap(button);
        ASSERT_EQ(TopView(), "UINormalRewardPanel");
        UIManager::HideUI<UINormalRewardPanel>(true);
    }

    // The order of files in a directory is unspecified, so look for parts of the text and not for
    // the whole.
    std::string Reports() const {
        std::ostringstream all;
        for (const auto& file : std::filesystem::directory_iterator(mFolder.Path() / "profile/reports")) {
            all << std::ifstream(file.path()).rdbuf();
        }
        return all.str();
    }
};

TEST_F(AchievementTest, AClaimPaysOnceAndMovesOnToTheNextGoal) {
    OpenGoals(3);
    const int coins = GlobalData::Coins();
    const auto nameAlpha = [] {
        return UIManager::UIRoot()->FindDescendant("Achi3")->Find("Name")->Get<Label>()->Alpha();
    };
    EXPECT_FLOAT_EQ(nameAlpha(), 0.3f) << "faint before the first step";

    Claim("Achi3/Claim");
    EXPECT_FLOAT_EQ(nameAlpha(), 1);

    // Award "1001:70,2005:1" arrives as 70 coins and the ball 2005.
    EXPECT_EQ(GlobalData::Coins(), coins + 70);
    EXPECT_THAT(GlobalData::BallData(), ElementsAre("2001", "2005"));
    EXPECT_THAT(GlobalData::AchiData(), ElementsAre(AchiItem{"3", 301}));
    EXPECT_THAT(Driver::Labels(), Contains("1/7"));
    // The next goal is at 1 of 7, so there is nothing to claim yet.
    EXPECT_FALSE(CanTap("Achi3/Claim"));

    // With nothing to claim, a tap on the entry opens its details; with a goal reached, the same
    // tap claims it, as the next test does.
    Tap("Achi3");
    EXPECT_EQ(TopView(), "UIAchiDetailPanel");
    // The 4 is the amount in the award of goal 302, "1003:4".
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Target: 7", " 4"}));
    EXPECT_THAT(Driver::Labels(), Contains(CommonTools::FormatLan("Achi_Name3")).Times(3))
        << "in the entry behind, and in the title and on the ribbon";

    Quit();
    EXPECT_THAT(Reports(), HasSubstr("kq_balls"));
    EXPECT_THAT(Reports(), HasSubstr("kq_freecoin"));
}

TEST_F(AchievementTest, AnUnknownStepStartsOverAndTheLastOneCompletes) {
    OpenGoals(9);
    // No goal has the number 999. Nine levels satisfy both goals, so two claims can follow each
    // other.
    GlobalData::UpdateAchi("3", 999);
    // Leaving the page and coming back makes it show the changed step.
    Tap("HomeTab");
    Tap("GoalsTab");

    Claim("Achi3");
    EXPECT_THAT(GlobalData::AchiData(), ElementsAre(AchiItem{"3", 301}));
    Claim("Achi3");

    Tap("Achi3");
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Target: 9", "Goal complete!"}));
    Tap("CloseButton");
    EXPECT_EQ(TopView(), "UIMainPanel");
}

// Two levels are just enough for goal 301.
TEST_F(AchievementTest, TheServerKeepsAClaim) {
    const LocalServer server({}, LocalServer::kQuiet);
    OpenGoals(2, server.GameSettings());
    Claim("Achi3/Claim");
    // The claim has to reach the server before the game quits.
    AwaitServer();
    Quit();
    // With the local profile gone, the claim and the ball can only come back from the server.
    std::filesystem::remove_all(mFolder.Path() / "profile");

    LaunchToHome(server.GameSettings());

    EXPECT_THAT(GlobalData::AchiData(), ElementsAre(AchiItem{"3", 301}));
    EXPECT_TRUE(GlobalData::OwnsBall("2005"));
}

TEST_F(AchievementTest, TheAchievementOfShotsCountsShotsAndSaysSo) {
    Begin({"99"}, 12);
    Play();
    EXPECT_EQ(GlobalData::BallShootNum(), 1) << "twelve balls in one shot";
    // Ties the real table to the counter checked above: goal 401 has to be of the type that counts
    // shots.
    EXPECT_EQ(TableManager::GetRecord<Record_AchiGoal>("401")->Goal, AchiType::BallShootNum);
    EXPECT_THAT(CommonTools::FormatLan(TableManager::GetRecord<Record_Achi>("4")->Info), HasSubstr("shots"));
}

using SkinTest = AchievementTest;

// The first visit unveils the won skin, which cannot be tapped until that is over. The second
// visit, after a restart, finds it ready at once.
TEST_F(SkinTest, ASkinThatWasWonIsUnveiledOnceAndCanThenBeChosen) {
    OpenGoals(2);
    Claim("Achi3/Claim");

    Tap("BallsTab");
    EXPECT_THAT(Driver::Labels(), Contains("2/20"));
    EXPECT_FALSE(CanTap("Ball2005"));
    EXPECT_EQ(Prefs::Instance().GetString(PlayerKey::OpenBalls), "");
    // Gives the unveiling time to end before the skin is pressed.
    mDriver->Seconds(1);
    const Vec2 skin = Driver::PointOf("Ball2005");
    mDriver->Down(skin);
    // The finger moves 300 away and is lifted there, yet the press still counts as a choice.
    mDriver->Move(skin + Vec2(0, 300));
    mDriver->Up(skin + Vec2(0, 300));
    EXPECT_EQ(GlobalData::CurrentBall(), "2005") << "let go off the skin, which did not move";

    LaunchToHome();
    Tap("BallsTab");
    EXPECT_TRUE(CanTap("Ball2005"));
    EXPECT_EQ(GlobalData::CurrentBall(), "2005");
}

TEST_F(SkinTest, AChoiceInBattleChangesTheBallsAtOnce) {
    // Collects the sprite names of the whole scene, so a ball left with the old skin anywhere
    // would be found.
    const auto spritesInPlay = [] {
        std::vector<std::string> names;
        for (const Sprite* sprite : Scene::Root().GetAllInChildren<Sprite>()) names.push_back(sprite->SpriteName());
        return names;
    };
    Begin({"9"});
    mDriver->Grant("2007:1");
    ASSERT_THAT(spritesInPlay(), Contains("Ball_01"));

    Tap("PauseButton");
    Tap("BallsButton");
    Tap("Ball2007");
    Tap("UIBallSelectPanel/Card/Head/CloseButton");

    EXPECT_THAT(spritesInPlay(), Contains("Ball_07"));
    // The new name alone would not prove that every ball has changed.
    EXPECT_THAT(spritesInPlay(), Not(Contains("Ball_01")));
}

}  // namespace
}  // namespace vorn
