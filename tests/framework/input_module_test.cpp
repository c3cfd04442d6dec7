/*
 * Feeds raw mouse and touch input, lets a frame pass and checks which touch events InputModule
 * raises. Each event is noted as its name and finger number, so a frame reads as one string such
 * as "down2down3".
 */
#include "framework/input/input_module.h"

#include "support/engine_test.h"

namespace vorn {
namespace {

class InputModuleTest : public EngineTest, public Trackable {
protected:
    InputModuleTest() {
        Listen(InputModule::onTouchDown, "down");
        Listen(InputModule::onTouchDrag, "drag");
        Listen(InputModule::onTouchUp, "up");
        Listen(InputModule::onTouchCancel, "cancel");
    }

    std::string EventsOfAFrame() {
        RunFrames();
        // Called by hand once the frame has run, since the events come out of this step.
        InputModule::Instance().LogicFrame();
        return std::exchange(mHeard, "");
    }

    Input& mInput = Input::Instance();

private:
    void Listen(TouchEvent& event, const std::string& name) {
        event.Add({this, [this, name](const InputEvent& touch) { mHeard += name + std::to_string(touch.fingerId); }});
    }

    std::string mHeard;
};

TEST_F(InputModuleTest, AHeldButtonDragsEveryFrameUntilTheStateIsCleared) {
    mInput.FeedMouseButton(1, true);
    EXPECT_EQ(EventsOfAFrame(), "down1");
    // Nothing new was fed: being held is enough for a drag.
    EXPECT_EQ(EventsOfAFrame(), "drag1");
    InputModule::Instance().ClearState();
    EXPECT_EQ(EventsOfAFrame(), "");
    mInput.FeedMouseButton(1, false);
    // After a clear the button's release is silent too, unlike a finger's.
    EXPECT_EQ(EventsOfAFrame(), "");
}

TEST_F(InputModuleTest, AClearedFingerStillLifts) {
    for (const int finger : {2, 3, 10}) mInput.FeedTouch(finger, TouchPhase::Began, {1, 1});
    // Finger 10 raises nothing.
    EXPECT_EQ(EventsOfAFrame(), "down2down3");
    mInput.FeedTouch(2, TouchPhase::Moved, {2, 2});
    mInput.FeedTouch(3, TouchPhase::Cancelled, {1, 1});
    EXPECT_EQ(EventsOfAFrame(), "drag2cancel3");
    InputModule::Instance().ClearState();
    mInput.FeedTouch(2, TouchPhase::Moved, {3, 3});
    // The cleared finger no longer drags, but its end below is still reported, so a listener that
    // saw "down" also gets its "up".
    EXPECT_EQ(EventsOfAFrame(), "");
    mInput.FeedTouch(2, TouchPhase::Ended, {3, 3});
    EXPECT_EQ(EventsOfAFrame(), "up2");
}

}  // namespace
}  // namespace vorn
