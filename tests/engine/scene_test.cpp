/*
 * Builds node trees from JSON and checks callback order, destruction, transforms, copies, template
 * errors, routines and signals. Probe notes its callbacks in sCalls under the name of its node,
 * and the routines write to the same list, so one expectation shows how both interleave. TakeCalls
 * empties the list, so an expectation covers just what happened since the last take.
 */
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PerRun<std::vector<std::string>> sCalls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*sCalls, {});
}

class Probe : public Component {
public:
    // In a template, "other" is the name of a node, and the field ends up pointing to the Probe on
    // that node.
    void Read(Fields& fields) override {
        fields("value", value);
        fields("other", other);
    }

    int value = 0;
    Probe* other = nullptr;
    std::function<void()> onUpdate;

private:
    void Note(const std::string& call) { sCalls->push_back(GetNode().Name() + "." + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void LateUpdate() override { Note("late"); }
    void Update() override {
        Note("update");
        // Calling an empty std::function throws, and most probes here have none set.
        if (onUpdate) onUpdate();
    }
};
VORN_COMPONENT(Probe);

// The text is taken by value because the coroutine goes on after the caller's argument is gone; a
// reference would dangle.
Routine NoteAfter(Routine::Wake wake, std::string call) {
    co_await wake;
    sCalls->push_back(call);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsLiveInOrder) {
    Node& root = Build(R"({"name": "A", "Probe": {}, "children": [{"name": "B", "active": false, "Probe": {}}]})");
    // Children are created before their parent. B is inactive, so it is created but not enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("B.create", "A.create", "A.enable"));

    StartRoutine(root, NoteAfter(NextFrame(), "logic"));
    RunFrames();
    // Routines waiting for the next frame run between Update and LateUpdate.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.start", "A.update", "logic", "A.late"));

    root.Restart();
    RunFrames();
    // A restart disables and enables again, but does not repeat create or start.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.disable", "A.enable", "A.update", "A.late"));

    root.Destroy();
    // B was never enabled, so it gets no disable call.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.disable", "A.destroy", "B.destroy"));
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndGoOn) {
    Node& node = Build(R"({"name": "A", "Probe": {}})");
    const Handle<Node> handle(&node);
    // The node destroys itself during its own update and is still used afterwards, so its memory
    // has to last until the update returns, while handles to it go empty at once.
    node.Get<Probe>()->onUpdate = [&] {
        node.Destroy();
        EXPECT_FALSE(handle);
        node.SetActive(true);
        CallAfter(node, 0, [] { ADD_FAILURE() << "ran for a destroyed owner"; });
        node.AddChild("Late").Add<Probe>();
        // Drops everything noted so far. Late must then be destroyed with its parent without ever
        // starting or updating.
        TakeCalls();
    };
    RunFrames(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("Late.destroy"));
    EXPECT_THAT(Scene::Root().Children(), IsEmpty());

    Scene::Root().AddChild("takes the freed slot");
    // A new node in the old slot must not bring the old handle back to life.
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, WorldPositionsFollowTheParents) {
    Node& root = Build(R"({"pos": [100, 0], "rotation": 90, "scale": 2, "children": [{"name": "B", "pos": [10, 0]}]})");
    Node& child = *root.Find("B");
    // (10, 0) doubled is (20, 0), turned by 90 degrees (0, 20), and moved by the parent (100, 20).
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(100, 20)), 1e-3);
    root.SetPosition({0, 0});
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(0, 20)), 1e-3);
    child.SetWorldPosition({-40, 0});
    // The way back: (-40, 0) turned by -90 degrees is (0, 40), and halved (0, 20).
    EXPECT_LT(glm::distance(child.Position(), Vec2(0, 20)), 1e-3);
    child.SetParent(Scene::Root());
    // A new parent keeps the local position, not the world position, so the child jumps from (-40,
    // 0) to (0, 20).
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(0, 20)), 1e-3);
}

TEST_F(SceneTest, ACopyRefersToItsOwnParts) {
    Node& root = Build(R"({"children": [{"name": "Item", "Probe": {"other": "Deep"},
        "children": [{"name": "Frame", "children": [{"name": "Deep", "Probe": {"value": 7}}]}]}]})");
    const Probe* copy = Copy(root, *root.Find("Item")->Get<Probe>());
    EXPECT_EQ(copy->other->value, 7);
    // Two steps up from Deep is the Item it belongs to. Had the reference stayed with the
    // original, this would lead to the original Item.
    EXPECT_EQ(copy->other->GetNode().Find("../.."), &copy->GetNode());
}

TEST_F(SceneTest, AFaultyTemplateNamesFileAndFieldAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "B", "Probe": {"valu": 1}}]})", R"(children["B"].Probe.valu: unknown key)"},
        {R"({"Probe": {"value": "one"}})", "Probe.value: expected a whole number"},
        {R"({"Probe": {"other": "Nobody"}})", R"(Probe.other: no node "Nobody")"},
        {R"({"Probe": {"other": "B"}, "children": [{"name": "B"}]})", R"(Probe.other: "B" has no Probe)"},
        {R"({"Prob": {}})", "Prob: unknown component"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_EQ(Template("UI/Bad.prefab", json).Instantiate(Scene::Root()), nullptr);
        EXPECT_THAT(Log::Errors().back(), HasSubstr(std::string("UI/Bad.prefab: ") + message));
    }
    EXPECT_THAT(Scene::Root().Children(), IsEmpty());
    // Not even a create call may happen: each template is refused before its probes come to life.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SceneTest, GameTimeIsCappedAndRealTimeIsNot) {
    Trackable owner;
    StartRoutine(owner, NoteAfter(Wait(0.5f), "game"));
    StartRoutine(owner, NoteAfter(WaitRealtime(0.5f), "real"));
    mEngine.RunFrame(1.0);
    EXPECT_THAT(TakeCalls(), ElementsAre("real"));
    // The long frame counts for so little game time that 26 more frames stay below 0.5 seconds;
    // the 27th gets there.
    RunFrames(26);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("game"));
}

Routine Outer() {
    co_await NoteAfter(NextFrame(), "first");
    co_await NoteAfter(NextFrame(), "second");
    sCalls->push_back("done");
}

TEST_F(SceneTest, RoutinesNestAndStop) {
    Trackable owner;
    const Task whole = StartRoutine(owner, Outer());
    RunFrames(2);
    // When the inner routine ends, the outer one goes on in the same frame, so "done" needs no
    // third frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "second", "done"));
    EXPECT_FALSE(whole.IsRunning());

    Task stopped = StartRoutine(owner, Outer());
    RunFrames(1);
    // Outer is waiting inside its second NoteAfter here, so the stop has to reach the nested
    // routine too.
    stopped.Stop();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
}

TEST_F(SceneTest, ASignalSurvivesItsDestructionAndSkipsTheDead) {
    auto signal = std::make_unique<Signal<int>>();
    Trackable stays;
    auto goes = std::make_unique<Trackable>();
    int sum = 0;
    signal->Add({&stays, [&] {
                     signal.reset();
                     goes.reset();
                 }});
    signal->Add({goes.get(), [&](int n) { sum += 100 * n; }});
    signal->Add({&stays, [&](int n) { sum += n; }});
    (*signal)(3);
    // The first listener destroys the signal and the second one's owner. The second is skipped, or
    // the sum would be 303, and the third still runs.
    EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace vorn
