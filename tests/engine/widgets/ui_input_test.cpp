/*
 * Feeds touches, mouse, text, keys and the wheel into Input and runs frames to see which boxes are
 * clicked, how presses end, and how text fields and lists respond. Points are given in design
 * units around the centre of the screen and turned into pixels first. Watch adds handlers that
 * write node names to mClicks, so the order of clicks can be compared. ScrollViewTest adds a list
 * whose position shows how far it has scrolled.
 */
#include "engine/widgets/ui_input.h"

#include "engine/core/device.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class UiInputTest : public EngineTest {
protected:
    // The camera sees both layers, so boxes on either can be hit.
    UiInputTest() { Build(R"({"Camera": {"layers": ["Default", "UI"]}})"); }

    static Vec2 Pixels(Vec2 point) { return Device::Instance().DesignToScreen(point); }

    // Each phase gets a frame of its own, unlike in Click.
    void Finger(TouchPhase phase, Vec2 point, int fingerId = 0) {
        Input::Instance().FeedTouch(fingerId, phase, Pixels(point));
        RunFrames();
    }

    // Press and release arrive before the same frame, so a click shorter than a frame must still
    // count.
    void Click(Vec2 point) {
        Input::Instance().FeedMouseMove(Pixels(point));
        Input::Instance().FeedMouseButton(0, true);
        Input::Instance().FeedMouseButton(0, false);
        RunFrames(2);
    }

    /// Notes every click on a hit box of the tree.
    Node& Watch(Node& root) {
        for (HitBox* hitBox : root.GetAllInChildren<HitBox>()) {
            // The root owns the handler, so the handler ends with its tree.
            PointerListener::Of(hitBox->GetNode()).onClick.Add({&root, [this](Node& node) {
                                                                    mClicks.push_back(node.Name());
                                                                }});
        }
        return root;
    }

    std::vector<std::string> mClicks;
};

TEST_F(UiInputTest, AClickGoesToTheFrontmostEnabledBoxThatIsNotClippedAway) {
    // Front reaches 200 to each side but is clipped to 50, Raised reaches 150 and Back 300. So the
    // clicks at 0, 100, 200 and 400 go to Front, Raised, Back and nothing. With Front disabled, 0
    // goes to Raised.
    Node& view = Watch(Build(R"({"children": [
        {"Panel": {"depth": 5, "clip": [100, 100]}, "children": [
            {"name": "Front", "layer": "UI", "HitBox": {"size": 400}}]},
        {"name": "Raised", "Widget": {"size": 300, "depth": 1}, "HitBox": {}},
        {"name": "Back", "HitBox": {"size": 600}}]})"));
    EXPECT_TRUE(HitTest(Pixels({0, 0}), {"UI"}));
    EXPECT_FALSE(HitTest(Pixels({100, 0}), {"UI"}));

    for (const float x : {0.f, 100.f, 200.f, 400.f}) Click({x, 0});
    view.FindDescendant("Front")->Get<HitBox>()->SetEnabled(false);
    Click({0, 0});
    EXPECT_THAT(mClicks, ElementsAre("Front", "Raised", "Back", "Raised"));
}

TEST_F(UiInputTest, APressThatSlidesOffOrIsCancelledOrCoveredIsNoClick) {
    Node& button = Watch(Build(R"({"name": "Ok", "HitBox": {"size": 200}})"));
    std::vector<bool> presses;
    PointerListener::Of(button).onPress.Add({&button, [&](Node&, bool down) { presses.push_back(down); }});

    Finger(TouchPhase::Began, {0, 0});
    // The box ends at 100, so this release is outside it.
    Finger(TouchPhase::Ended, {300, 0});
    Finger(TouchPhase::Began, {0, 0});
    Finger(TouchPhase::Cancelled, {0, 0});
    Finger(TouchPhase::Began, {0, 0});
    // A panel in front now covers the button, though the finger has not moved.
    Build(R"({"Panel": {"depth": 10}, "HitBox": {"size": 900}})");
    Finger(TouchPhase::Ended, {0, 0});

    // Each press is ended exactly once, whichever way it failed to be a click.
    EXPECT_THAT(presses, ElementsAre(true, false, true, false, true, false));
    EXPECT_THAT(mClicks, ElementsAre());
}

TEST_F(UiInputTest, AButtonThatShrinksFromUnderTheFingerIsClickedAndGrowsBack) {
    Node& button = Watch(Build(R"({"name": "Ok", "scale": 2, "Widget": {"size": 200}, "ButtonScale": {}})"));
    // The button reaches 200 at scale 2, but only 180 once it has shrunk to 1.8. The finger at 196
    // is then outside, and the release still counts.
    Finger(TouchPhase::Began, {196, 0});
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button.Scale().x, 1.8f);
    Finger(TouchPhase::Ended, {196, 0});
    RunSeconds(0.3);
    // An exact comparison: the scale must return to its starting value without drift, however
    // often the button is pressed.
    EXPECT_EQ(button.Scale().x, 2);
    EXPECT_THAT(mClicks, ElementsAre("Ok"));
}

TEST_F(UiInputTest, ASecondFingerCannotClickWhileTheFirstHoldsAButton) {
    Watch(Build(R"({"children": [{"name": "Yes", "HitBox": {"size": 200}},
                                 {"name": "No", "pos": [300, 0], "HitBox": {"size": 200}}]})"));
    Finger(TouchPhase::Began, {0, 0}, 1);
    // The second finger goes down and up on No while the first still holds Yes, and gets no click.
    Finger(TouchPhase::Began, {300, 0}, 2);
    Finger(TouchPhase::Ended, {300, 0}, 2);
    Finger(TouchPhase::Ended, {0, 0}, 1);
    EXPECT_THAT(mClicks, ElementsAre("Yes"));
}

// The view is destroyed from inside one of its own callbacks, together with the scroll view, the
// button and the listener being called. Input must not touch any of them afterwards.
TEST_F(UiInputTest, AnyHandlerMayDestroyItsOwnView) {
    for (const std::string_view moment : {"select", "press", "click"}) {
        Node& view = Build(R"({"Panel": {"clip": 500}, "ScrollView": {"content": "Ok"},
                               "children": [{"name": "Ok", "Widget": {"size": 480}, "ButtonScale": {}}]})");
        const Handle<Node> alive = &view;
        const auto destroy = [&view] { view.Destroy(); };
        PointerListener& listener = PointerListener::Of(*view.Find("Ok"));
        if (moment == "select") listener.onSelect.Add({&view, destroy});
        if (moment == "press") listener.onPress.Add({&view, destroy});
        if (moment == "click") listener.onClick.Add({&view, destroy});
        Click({0, 0});
        // Gives animations begun by the click time to run on after the view is gone.
        RunSeconds(0.2);
        // Also shows that the callback came at all: without it the view would still be alive.
        EXPECT_FALSE(alive) << moment;
    }
}

TEST_F(UiInputTest, ListsWhatCanBeSeenAndWhetherItIsCovered) {
    Watch(Build(R"({"children": [
        {"name": "Below", "HitBox": {"size": 100}, "Label": {"text": "Seen"}},
        {"name": "Outside", "pos": [1080, 0], "HitBox": {"size": 100}, "Label": {"text": "Next page"}},
        {"name": "Faded", "pos": [0, 500], "Opacity": {"alpha": 0}, "HitBox": {"size": 100}, "Label": {"text": "Gone"}},
        {"name": "Clipped", "Panel": {"depth": 1, "clip": [200, 200], "clipCentre": [80, 0]}, "HitBox": {"size": 100}}
    ]})"));
    std::vector<std::tuple<std::string, Vec2, bool>> seen;
    for (const Tappable& tappable : VisibleTappables()) {
        seen.emplace_back(tappable.node->Name(), tappable.centre, tappable.covered);
    }
    // Clipped spans -50 to 50 and its clip -20 to 180, which leaves -20 to 50 with its centre at
    // 15. That part lies over the centre of Below, so Below counts as covered. Outside is off the
    // screen and Faded has an alpha of 0, so neither is listed.
    EXPECT_THAT(seen, ElementsAre(std::tuple("Below", Vec2(0), true), std::tuple("Clipped", Vec2(15, 0), false)));
    EXPECT_THAT(VisibleLabels(), ElementsAre(testing::Property(&Label::Text, "Seen")));
}

TEST_F(UiInputTest, ATextInputTakesWholeCharactersUpToItsLimitWhileSelected) {
    Node& node = Build(R"({"Widget": {"size": 200}, "TextInput": {"label": "Text", "limit": 3},
                           "children": [{"name": "Text", "Label": {"text": "Code"}}]})");
    auto& field = *node.Get<TextInput>();
    const auto type = [this](const char* text, int erased) {
        Input::Instance().FeedText(text);
        for (int i = 0; i < erased; ++i) Input::Instance().FeedKey(Key::Backspace, true);
        RunFrames(1 + erased);
    };
    // The field is not selected yet, so this text must be dropped and not kept for later.
    type("ignored", 0);
    Click({0, 0});
    EXPECT_EQ(field.GetLabel().Text(), "");
    type("a\né球球", 0);
    // The newline is dropped and the limit of 3 counts characters, not bytes: a, é and 球 take six
    // bytes, and the second 球 is one too many.
    EXPECT_EQ(field.Value(), "aé球");
    // One backspace removes 球 whole, all three bytes of it.
    type("", 1);
    EXPECT_EQ(field.GetLabel().Text(), "aé");
    // One backspace more than there are characters; the last must do no harm.
    type("", 3);
    Click({400, 0});
    EXPECT_FALSE(field.IsSelected());
    // Left without a value, the field shows its placeholder again.
    EXPECT_EQ(field.GetLabel().Text(), "Code");
}

/// Ten entries of 200 in a window of 600: the content rests between 300 and 1700.
class ScrollViewTest : public UiInputTest {
protected:
    ScrollViewTest() {
        // The copies must exist before Watch looks for hit boxes, and the frame afterwards lets
        // the table put them in place.
        for (int i = 1; i < 10; ++i) Copy(mItems, *mItems.Children().front())->SetName("Entry" + std::to_string(i));
        Watch(mItems);
        RunFrames();
    }

    // Grows as the content moves up. At 300 Entry0 touches the top of the window; ten entries make
    // 2000, so the last touches the bottom at 2000 - 300 = 1700.
    float Offset() const { return mItems.Position().y; }

    // Leaves the finger down, so that a test decides when and how to lift it. A negative distance
    // drags down.
    void DragUp(float distance, int frames) {
        Finger(TouchPhase::Began, {0, 0});
        for (int i = 1; i <= frames; ++i) {
            Finger(TouchPhase::Moved, {0, distance * static_cast<float>(i) / static_cast<float>(frames)});
        }
    }

    // mItems is taken from mList, so mList has to be declared first.
    ScrollView& mList = *Build(R"({"Panel": {"clip": 600}, "ScrollView": {"content": "Items"}, "children": [
        {"name": "Items", "TableLayout": {"pivot": "top"}, "children": [
            {"name": "Entry0", "Widget": {"size": [500, 200]}, "HitBox": {}}]}]})")
                             .Get<ScrollView>();
    Node& mItems = mList.Content();
};

TEST_F(ScrollViewTest, ATapClicksAnEntryButADragScrollsInstead) {
    // At rest Entry0 spans 300 to 100 and Entry1 100 to -100, so the centre is on Entry1.
    Click({0, 0});
    DragUp(224, 10);
    // The finger rests before it lifts, so no speed is left for a fling.
    RunSeconds(0.5);
    Finger(TouchPhase::Ended, {0, 224});
    RunSeconds(0.5);
    // The finger went 224 and the content 200: the first 24 only tell a drag from a tap.
    EXPECT_NEAR(Offset(), 500, 0.1);
    Click({0, 0});
    EXPECT_THAT(mClicks, ElementsAre("Entry1", "Entry2"));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaughtWithoutAClick) {
    DragUp(200, 6);
    Finger(TouchPhase::Ended, {0, 200});
    const float released = Offset();
    RunSeconds(0.2);
    // This press lands on an entry in motion. It has to stop the list and must not click the
    // entry.
    Click({0, 0});
    const float caught = Offset();
    RunSeconds(1);
    EXPECT_GT(caught, released + 200);
    EXPECT_EQ(Offset(), caught);
    EXPECT_THAT(mClicks, ElementsAre());
}

TEST_F(ScrollViewTest, AnEndGivesWayAndSpringsBack) {
    DragUp(-800, 10);
    // Following the finger, the content would end far below -20. Past its end at 300 it yields by
    // more than 100 but less than 320.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(200), testing::Gt(-20)));
    Finger(TouchPhase::Ended, {0, -800});
    RunSeconds(1.5);
    EXPECT_NEAR(Offset(), 300, 0.01);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndWhichFollowsTheContent) {
    Input::Instance().FeedMouseMove(Pixels({0, 0}));
    Input::Instance().FeedWheel(-50);
    RunSeconds(1);
    // Fifty notches lead far past the end, yet the wheel stops there exactly.
    EXPECT_EQ(Offset(), 1700);

    mItems.Find("Entry9")->SetActive(false);
    RunSeconds(1.5);
    // Nine entries make 1800, so the end moves to 1800 - 300 = 1500 and the list springs back to
    // it.
    EXPECT_NEAR(Offset(), 1500, 0.01);
}

TEST_F(ScrollViewTest, BringsAnEntryIntoView) {
    mList.CentreOn(mItems.Find("Entry5")->WorldPosition());
    // CentreOn takes effect at once, without a frame.
    EXPECT_EQ(mItems.Find("Entry5")->WorldPosition().y, 0);
    mList.Reveal(*mItems.Find("Entry1"));
    RunSeconds(1.5);
    // Reveal takes time and moves no further than needed: Entry1, 200 high, comes to rest with its
    // top at the window's edge of 300, so its centre is at 200.
    EXPECT_NEAR(mItems.Find("Entry1")->WorldPosition().y, 200, 0.01);
}

}  // namespace
}  // namespace vorn
