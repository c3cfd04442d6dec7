/*
 * Covers how long effects last, when they are shown again, swept or returned to their pool, and
 * how a drawn number counts up to its target. `EffectTest` builds effects from JSON through a real
 * pool and manager, and moves time on by hand, so each expectation depends on the seconds run so
 * far. `BattleEffectTest` holds the shipped effect layouts to the same rule of length.
 * `NumberTest` reads the digits back from their labels.
 */
#include "engine/animation/particle_system.h"
#include "engine/widgets/label.h"
#include "framework/pools/instance_pool.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/battle_test.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/effects/number_drawer_scale.h"
#include "gameplay/effects/scene_effect_manager.h"
#include "gameplay/effects/ui_effect.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

/// Here the name of an effect is the settings of its `UIEffect`, and each lasts half a second.
class EffectTest : public EngineTest {
protected:
    // Finished effects count too, until they are swept or remove themselves.
    size_t Playing() const { return mRoot.Children().size(); }

    Node& mRoot = Scene::Root().AddChild("Effects");
    // The settings string is both the name asked of the pool and the JSON put into the built node,
    // so two different strings give two kinds of effect.
    InstancePool mPool{
        "test", [](const std::string& settings, Node& parent) {
            return &Build(
                R"({"ParticleSystem": {"sprite": "Dot", "burst": 1, "lifetime": 0.5}, "UIEffect": )" + settings + "}",
                parent);
        }};
    // Must stay below `mRoot` and `mPool`: members are built in the order of declaration, and this
    // one is handed both.
    SceneEffectManager mEffects{mPool, mRoot};
};

TEST_F(EffectTest, AtOnePlaceAnEffectIsThrottledCappedAndRestarted) {
    constexpr std::string_view kEffect = R"({"mMaxCount": 2, "mShowTimeDif": 0.1})";
    const UIEffect* first = mEffects.ShowEffect({0, 0}, kEffect);
    ASSERT_TRUE(first);
    EXPECT_FALSE(mEffects.ShowEffect({0, 0}, kEffect));
    EXPECT_TRUE(mEffects.ShowEffect({0, 0.01f}, kEffect));
    RunSeconds(0.2);
    EXPECT_TRUE(mEffects.ShowEffect({0, 0}, kEffect));
    RunSeconds(0.2);
    EXPECT_FALSE(mEffects.ShowEffect({0, 0}, kEffect));
    RunSeconds(0.2);
    EXPECT_EQ(mEffects.ShowEffect({0, 0}, kEffect), first);
}

TEST_F(EffectTest, FinishedEffectsAreSweptOnceASecond) {
    RunSeconds(2);
    // This sweep at 2 s starts the one-second wait. The call at 2.8 s comes too early and removes
    // nothing, though the first effect ended at 2.5 s. The call at 3.1 s takes it and leaves the
    // second, which plays until 3.3 s.
    mEffects.RemoveFinEff();
    mEffects.ShowEffect({0, 0}, "{}");
    RunSeconds(0.8);
    mEffects.ShowEffect({9, 9}, "{}");
    mEffects.RemoveFinEff();
    EXPECT_EQ(Playing(), 2);
    RunSeconds(0.3);
    mEffects.RemoveFinEff();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(EffectTest, ARestartedEffectRemovesItselfOnceAndOnlyAfterItsLastPlay) {
    constexpr std::string_view kEffect = R"({"mAutoDes": true})";
    UIEffect* effect = mEffects.ShowEffect({0, 0}, kEffect);
    RunSeconds(0.4);
    // Played again at 0.4 s, the effect now ends at 0.9 s. It must outlast its first end at 0.5 s
    // and be gone by 1.0 s.
    effect->Play();
    RunSeconds(0.4);
    EXPECT_EQ(Playing(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(mEffects.ShowEffect({0, 0}, kEffect), effect);
    // Had the effect gone back to the pool twice, it would be handed out a second time here while
    // still in use.
    EXPECT_NE(mEffects.ShowEffect({0, 0}, kEffect), effect);
}

TEST_F(EffectTest, AnEffectLastsFromEachDelayThroughTheLifeOfTheFirstParticles) {
    // Length is delay plus longest lifetime: 0.5 from the range up to 0.5, and 0.2 + 0.5 = 0.7
    // whatever the duration of 2. In the third case the system with neither burst nor rate emits
    // nothing and is left out, despite its delay of 5. A looping system makes the length -1, for
    // no end.
    const struct {
        const char* systems;
        float length;
    } kEffects[] = {
        {R"({"ParticleSystem": {"sprite": "Dot", "burst": 3, "lifetime": [0.2, 0.5]}})", 0.5f},
        {R"({"ParticleSystem": {"sprite": "Dot", "delay": 0.2, "rate": 10, "duration": 2, "lifetime": 0.5}})", 0.7f},
        {R"({"ParticleSystem": {"sprite": "Dot", "burst": 1, "lifetime": 0.3}},
            {"ParticleSystem": {"sprite": "Dot", "delay": 5, "lifetime": 9}})",
         0.3f},
        {R"({"ParticleSystem": {"sprite": "Dot", "burst": 1, "lifetime": 0.3}},
            {"ParticleSystem": {"sprite": "Dot", "loop": true, "rate": 1}})",
         -1},
    };
    for (const auto& [systems, length] : kEffects) {
        const auto& effect = *Build(std::string(R"({"UIEffect": {}, "children": [)") + systems + "]}").Get<UIEffect>();
        EXPECT_FLOAT_EQ(effect.PlayTimes(), length) << systems;
    }

    auto& effect =
        *Build(std::string(R"({"UIEffect": {}, "children": [)") + kEffects[1].systems + "]}").Get<UIEffect>();
    // The 0.7 s end lies between the two checks, at 0.65 s and 0.75 s, while the system would go
    // on emitting for much longer.
    effect.Play();
    RunSeconds(0.65);
    EXPECT_FALSE(effect.IsPlayFin());
    RunSeconds(0.1);
    EXPECT_TRUE(effect.IsPlayFin()) << "particles of a rate that goes on are not waited for";
}

using BattleEffectTest = BattleTest;

/// The battle sweeps away an effect that counts as finished, so none may count so while one of its particles lives.
TEST_F(BattleEffectTest, NoEffectOfTheBattleIsSweptBeforeItsLastParticle) {
    Begin({"9"});
    for (const std::string_view path : BrickEffect::kAll) {
        const AssetPtr<Template> layout = ResMngr::LoadAsset<Template>(std::string(path));
        ASSERT_TRUE(layout) << path;
        Node& node = *layout->Instantiate(Scene::Root());
        const auto* effect = node.Get<UIEffect>();
        ASSERT_TRUE(effect) << path;
        // An effect may hold out longer than it plays by its `DesDelay()`, so the later of the two
        // is the limit for its particles.
        const float lasts = std::max(effect->PlayTimes(), effect->DesDelay());
        for (const ParticleSystem* system : node.GetAllInChildren<ParticleSystem>()) {
            // Endless effects have no end to compare with, and a system that emits nothing has no
            // particles to cut short.
            if (effect->PlayTimes() < 0 || !system->IsEmitting()) continue;
            EXPECT_LE(system->Length(), lasts + 1e-4f) << path;
        }
        node.Destroy();
    }
}

class NumberTest : public EngineTest {
protected:
    NumberDrawerScale& Number() const { return *mDigits.Get<NumberDrawerScale>(); }

    // Sorts by position, not by name or child order, so it reads what a player would see. Labels
    // not needed for a short number must be empty, or they would show up in the text.
    std::string LeftToRight() const {
        std::vector<Label*> labels = Number().GetNode().GetAllInChildren<Label>();
        std::ranges::sort(labels, {}, [](const Label* label) { return label->GetNode().Position().x; });
        std::string text;
        for (const Label* label : labels) text += label->Text();
        return text;
    }

    Node& mDigits = Build(R"({"NumberDrawerScale": {"m_numbers": ["a", "b", "c"]}, "children": [
        {"name": "a", "Label": {}}, {"name": "b", "Label": {}}, {"name": "c", "Label": {}}]})");
};

TEST_F(NumberTest, DigitsStandInOrderAfterTheLetter) {
    // Going from 42 to 7 leaves one label over, which must not keep its old digit.
    for (const int count : {0, 42, 7}) {
        Number().SetNumberX(count);
        EXPECT_EQ(LeftToRight(), "x" + std::to_string(count));
    }
}

TEST_F(NumberTest, ACountReachesItsTargetAndSaysSoOnce) {
    int finished = 0;
    Number().OnNumberChangeFinished = {&Number(), [&] { ++finished; }};
    Number().SetSpaceNumber(0, 250, 0.2f);
    EXPECT_EQ(LeftToRight(), "0");
    RunFrames(6);
    EXPECT_THAT(Number().GetNumber(), testing::AllOf(testing::Gt(0), testing::Lt(250)));
    // Runs far past the end of the count, so a second notice would be caught as well.
    RunFrames(300);
    EXPECT_EQ(std::pair(LeftToRight(), finished), std::pair(std::string("250"), 1));
}

TEST_F(NumberTest, ACountCutShortByANumberDrawnAtOnceStillSaysSoOnce) {
    int finished = 0;
    Number().OnNumberChangeFinished = {&Number(), [&] { ++finished; }};
    Number().SetSpaceNumber(0, 250, 0.2f);
    RunFrames(2);
    // Drawing 99 ends the running count. The later frames must neither draw over it nor report the
    // end again.
    Number().SetNumber(99);
    EXPECT_EQ(LeftToRight(), "99");
    RunFrames(30);
    EXPECT_EQ(std::pair(LeftToRight(), finished), std::pair(std::string("99"), 1));
}

}  // namespace
}  // namespace vorn
