/*
 * Opens the two development scenes directly instead of the game and works them by their buttons.
 * One plays a level and leaves it again, the other loads and releases an effect while the number
 * of held resources is compared with the count at the start.
 */
#include "app/battle_game_test.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"

namespace vorn {
namespace {

class DevScenesTest : public BattleGameTest {
protected:
    void Open(StartScene scene, std::string_view settings = "{}") {
        Launch(settings, scene);
        mDriver->RunUntil([] { return !Driver::Buttons().empty(); }, 5, "the scene's buttons");
    }

    static bool ShowsEffect() { return Scene::Root().GetInChildren<ParticleSystem>() != nullptr; }
};

TEST_F(DevScenesTest, TheBattleSceneStartsPlaysAndLeavesALevel) {
    // Without the setting the scene starts level 1.
    for (const auto& [settings, level] : {std::pair("{}", 1), std::pair(R"({"tryLevelIdx": 3})", 3)}) {
        Open(StartScene::BrickTest, settings);
        // The second visit shows that leaving cleans up well enough for the level to start afresh.
        for (int visit = 0; visit < 2; ++visit) {
            Tap("BtnStart");
            EXPECT_FALSE(CanTap("BtnStart"));
            EXPECT_EQ(GameCore::Instance().scene()->_currentLevel(), level);
            EXPECT_EQ(Battle().round, 0);

            mDriver->Shoot(70);
            // Either sign will do: a hit raises the score, and a shot that hits nothing still ends
            // its round.
            mDriver->RunUntil([] { return Battle().score > 0 || Battle().round > 0; }, 60, "the shot to count");
            Tap("BtnBack");
            EXPECT_TRUE(CanTap("BtnStart"));
        }
    }
}

TEST_F(DevScenesTest, TheResourceSceneShowsCopiesAndReleasesTheirTemplate) {
    Open(StartScene::ResTest);
    const size_t held = ResMngr::CheckAliveResCount();

    Tap("BtnTestLoad");
    EXPECT_TRUE(ShowsEffect());
    // This way of loading holds nothing extra even while the copy is on screen; the asynchronous
    // one below holds one more until it is unloaded.
    EXPECT_EQ(ResMngr::CheckAliveResCount(), held);
    mDriver->Seconds(1);
    EXPECT_FALSE(ShowsEffect());

    Tap("BtnTestLoadAsync");
    EXPECT_TRUE(ShowsEffect());
    EXPECT_EQ(ResMngr::CheckAliveResCount(), held + 1);
    Tap("BtnTestUnload");
    EXPECT_EQ(ResMngr::CheckAliveResCount(), held);

    // A holder that is still there at shut-down must not be reported as a leak.
    Tap("BtnTestLoadAsync");
}

}  // namespace
}  // namespace vorn
