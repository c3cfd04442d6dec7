/*
 * Plays touches on a battle scene and reads back the aim line. Begin lays out the board, Touch or
 * Aim moves the finger, and Line gives the roads that AimState worked out. Other checks look at
 * what is drawn, or at whether a shot follows.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/template.h"
#include "framework/helpers/helper.h"
#include "gameplay/battle_test.h"
#include "gameplay/battle_views.h"
#include "gameplay/states/aim_state.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AimTest : public BattleTest {
protected:
    const Way& Line() const { return State<AimState>()->auxWay(); }
    // The aim is the direction of the first road, the one that leaves the start.
    float Angle() const { return Helper::Vec2Angle(Line().First().dir()); }
    std::vector<std::string> Drawn() const { return Shown(*scene().area().bulletRoot); }

    /// The aim line's dots and rings, in the order in which they reach the screen.
    static std::vector<std::string> SightInDrawOrder() {
        std::vector<std::string> pieces;
        for (const PlacedGraphic& placed : GraphicsInDrawOrder()) {
            const auto* sprite = dynamic_cast<const Sprite*>(placed.graphic);
            if (!sprite) continue;
            const std::string& name = sprite->SpriteName();
            // The prefixes tell the plain line from the gold one; both also take in the names that
            // end in 2.
            if (name.starts_with("Buttle_Little") || name.starts_with("Bullet_Glod")) pieces.push_back(name);
        }
        return pieces;
    }
};

TEST_F(AimTest, TheAngleStaysSevenDegreesAboveTheFloorAndIgnoresAFingerBelowOrOutside) {
    Begin({"9"});
    const Vec2 origin = scene().bulletStartPos();
    // 300 across and 1 up is about 0.2 degrees, so it is raised to 7.
    Touch(TouchPhase::Began, origin + Vec2(300, 1));
    EXPECT_NEAR(Angle(), 7, 0.01);
    // The same limit mirrored: 180 - 7 = 173.
    Touch(TouchPhase::Moved, origin + Vec2(-300, 1));
    EXPECT_NEAR(Angle(), 173, 0.01);
    // From here on a point below the start, one outside and a second finger all leave 173 as it
    // was.
    Touch(TouchPhase::Moved, origin + Vec2(300, -20));
    Touch(TouchPhase::Moved, {0, 900});
    Touch(TouchPhase::Began, {0, 0}, 1);
    Touch(TouchPhase::Ended, {0, 0}, 1);
    EXPECT_NEAR(Angle(), 173, 0.01);
}

TEST_F(AimTest, ThePlainLineSeesOnlyWallsAndTheGoldOneBouncesOffBricksButNotPickUps) {
    Begin({". . . . 9", ". . . . *", ". . . . LH", ". . . . +1"});
    Aim(90);
    EXPECT_EQ(Line().nRoad(), 2);
    // The plain line passes through everything in the column to the top wall, then has its second
    // road.
    EXPECT_EQ(Line().First().collider(), scene().board().GetBoundCollider(BoundType::Top));
    EXPECT_THAT(SightInDrawOrder(), ElementsAre("Buttle_Little", "Buttle_Little2", "Buttle_Little"));

    scene().Notify(SceneEvt::UseGoldLine);
    // The gold line shows once the finger moves again.
    Touch(TouchPhase::Moved, {0, 0});
    EXPECT_EQ(Line().First().secondGrid(), &Slot(1, 4));
    // 80 up on 400 across is about 11 degrees, above the limit, and gives four roads with three
    // rings between them.
    Touch(TouchPhase::Moved, scene().bulletStartPos() + Vec2(400, 80));
    EXPECT_THAT(SightInDrawOrder(), ElementsAre("Bullet_Glod", "Bullet_Glod2", "Bullet_Glod", "Bullet_Glod2",
                                                "Bullet_Glod", "Bullet_Glod2", "Bullet_Glod"))
        << "each ring lies under the road after it";

    Touch(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(Drawn(), Not(Contains("Bullet_Glod")));
}

TEST_F(AimTest, ATouchThatBeginsOrEndsOnTheInterfaceShootsNothing) {
    Begin({"9"});
    Node& root = *Scene::Root().Find("UIRoot");
    // 200 wide at x = 400, the button leaves the board point (0, 0) clear.
    Template("Button.prefab", R"({"pos": [400, 0], "Widget": {"size": [200, 200]}, "HitBox": {}})").Instantiate(root);
    BattleViews::Instance().uiCamera = [&] { return root.Find("CameraUI")->Get<Camera>(); };
    const Vec2 button(400, 0);
    const Vec2 board(0, 0);
    // Once from the button to the board and once back: either end on the interface spoils the
    // shot.
    for (const auto& [from, to] : {std::pair(button, board), std::pair(board, button)}) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Moved, to);
        EXPECT_EQ(Line().nRoad(), 0);
        Touch(TouchPhase::Ended, to);
        // Fatal, because the next round needs a battle that is still aiming.
        ASSERT_TRUE(IsAiming());
    }
    // An ordinary shot still works, so the spoiled touches left nothing blocked.
    Shoot(90);
    EXPECT_TRUE(State<ShootState>());
}

TEST_F(AimTest, TheBallCountHasRoomForFourDigits) {
    Begin({"9"}, 1234);
    EXPECT_THAT(Drawn(), Contains("x1234"));
}

TEST_F(AimTest, TheTutorialHandAims) {
    Begin({"9"});
    BattleViews::Instance().fakeHandPos = [&] {
        // The hand is given in screen coordinates; 200 to the right and 200 up from the start is
        // 45 degrees.
        return scene().area().camera->WorldToScreen(scene().bulletStartPos() + 200.f);
    };
    scene().Notify(SceneEvt::FakeHandPos);
    EXPECT_NEAR(Angle(), 45, 0.01);
}

}  // namespace
}  // namespace vorn
