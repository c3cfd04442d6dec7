/*
 * Moves nodes over engine time by tweens started in code, tweens declared in JSON and keyframed
 * clips, and compares their state with the value due at that moment. Motions are compared exactly
 * at their ends and within a tolerance in between. Several tests replace a motion, or destroy its
 * node, while it is still running.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/widget.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using TweenTest = EngineTest;
using AnimationTest = EngineTest;

TEST(EasingTest, EveryEaseGoesFromZeroToOneWithoutAJump) {
    for (const Ease ease : {Ease::In, Ease::Out, Ease::InOut, Ease::Back, Ease::BackIn, Ease::Elastic, Ease::Bounce}) {
        // Starts below 0 and runs past 1, so that a jump at either end shows too. A change of
        // 0.015 per step of 0.001 allows a slope of up to 15.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.015f) << static_cast<int>(ease) << " at " << t;
        }
    }
}

TEST_F(TweenTest, ReplacesOnlyATweenOfItsOwnKind) {
    Node& node = Scene::Root().AddChild("Star");
    std::vector<std::string> arrived;
    Tween::Position(node, {100, 0}, 0.5f, {.done = {&node, [&] { arrived.emplace_back("first"); }}});
    Tween::Scale(node, Vec2(2), 0.3f);
    Tween::Alpha(node, 0.25f, 0.3f);
    RunFrames(3);
    // Takes the place of the first position tween, whose `done` must then never run, while the
    // scale and alpha tweens carry on.
    Tween::Position(node, {0, 70.1f}, 0.1f, {.done = {&node, [&] { arrived.emplace_back("second"); }}});
    RunSeconds(1);

    EXPECT_EQ(node.Position(), Vec2(0, 70.1f));
    EXPECT_EQ(node.Scale(), Vec2(2));
    EXPECT_EQ(AlphaOf(node), 0.25f);
    EXPECT_THAT(arrived, testing::ElementsAre("second"));
}

TEST_F(TweenTest, FliesToAWorldPointAndMayDestroyItsNodeThere) {
    Node& group = Build(R"({"pos": [50, 50], "scale": 2, "children": [{"name": "Coin"}]})");
    Node& coin = *group.Find("Coin");
    Vec2 landing(0);
    const auto land = [&] {
        landing = coin.WorldPosition();
        group.Destroy();
    };
    // In the group's own space the target is ((-30 - 50) / 2, (250 - 50) / 2) = (-40, 100).
    Tween::WorldPosition(coin, {-30, 250}, 0.2f, {.done = {&group, land}});
    // Outlasts the flight, so it is still running when `land` destroys its node.
    Tween::Scale(coin, Vec2(0), 1);
    RunSeconds(1.5);
    EXPECT_EQ(landing, Vec2(-30, 250));
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheFirstBegan) {
    Node& camera = Build(R"({"pos": [4, 8]})");
    Tween::Shake(camera, 0.5f, 50);
    RunFrames(5);
    EXPECT_GT(glm::distance(camera.Position(), Vec2(4, 8)), 20);
    // Begins while the camera is displaced; if it took that position as its resting place, the
    // camera would not come back to (4, 8).
    Tween::Shake(camera, 0.5f, 50);
    RunSeconds(0.6);
    EXPECT_EQ(camera.Position(), Vec2(4, 8));
}

TEST_F(TweenTest, ATemplateTweenWaitsPlaysOnceAndStartsAgainWithItsNode) {
    Node& node = Build(R"({"TweenScale": {"from": 0, "to": 2, "delay": 0.5, "duration": 1, "ease": "linear"}})");
    int finished = 0;
    node.Get<TweenScale>()->onFinished.Add({&node, [&] { ++finished; }});
    RunSeconds(0.4);
    // The `from` value holds during the delay as well.
    EXPECT_EQ(node.Scale().x, 0);
    RunSeconds(0.6);
    EXPECT_NEAR(node.Scale().x, 1, 1e-3);
    RunSeconds(2);
    EXPECT_EQ(node.Scale().x, 2);
    EXPECT_EQ(finished, 1);
    node.Restart();
    EXPECT_EQ(node.Scale().x, 0);
}

TEST_F(TweenTest, ALoopStartsOverWhereAPingPongTurnsBack) {
    Node& node = Build(R"({"TweenRotation": {"from": 0, "to": 100, "style": "loop"},
                           "TweenPosition": {"from": 0, "to": 100, "style": "pingPong", "ease": "linear"}})");
    RunSeconds(1.25);
    // Both are a quarter into their second pass: the loop is at 100 * 0.25, the ping-pong on its
    // way back at 100 * 0.75.
    EXPECT_NEAR(node.Rotation(), 25, 0.01);
    EXPECT_NEAR(node.Position().x, 75, 0.01);
}

constexpr std::string_view kClips = R"({"Animation": {"clips": {
    "Idle": {"loop": true, "tracks": [{"rotation": [[0, 0], [1, 100]]}]},
    "Open": {"tracks": [{"node": "Lid", "pos": [[0, [0, 0]], [0.5, [0, 40]]], "active": [[0, true], [1, false]]}]}}},
    "children": [{"name": "Lid"}]})";

TEST_F(AnimationTest, PlaysItsFirstClipUntilAnotherIsNamed) {
    Node& chest = Build(kClips);
    Node& lid = *chest.Find("Lid");
    RunSeconds(1.5);
    EXPECT_NEAR(chest.Rotation(), 50, 0.01);

    chest.Get<Animation>()->Play("Open");
    RunSeconds(0.25);
    EXPECT_NEAR(lid.Position().y, 20, 0.01);
    // A flag does not blend: it holds the value of its last key until the next one, at 1 s.
    EXPECT_TRUE(lid.IsActive());
    RunSeconds(1);
    EXPECT_EQ(lid.Position().y, 40);
    EXPECT_FALSE(lid.IsActive());
    // The chest keeps the angle at which "Idle" was interrupted, as "Open" has no rotation track.
    EXPECT_NEAR(chest.Rotation(), 50, 0.01);
    EXPECT_FALSE(chest.Get<Animation>()->IsPlaying());
}

TEST_F(AnimationTest, SurvivesTheLossOfANodeAndAnUnknownName) {
    Node& chest = Build(kClips);
    chest.Get<Animation>()->Play("Open");
    chest.Find("Lid")->Destroy();
    chest.Get<Animation>()->Play("Shut");
    RunSeconds(2);
    // Exactly one error: the unknown name is reported, the destroyed node is not.
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("Shut")));
}

TEST_F(AnimationTest, RefusesKeysOutOfOrder) {
    EXPECT_THROW(Build(R"({"Animation": {"clips": {"A": {"tracks": [{"alpha": [[1, 0], [0.5, 1]]}]}}}})"), DataError);
}

}  // namespace
}  // namespace vorn
