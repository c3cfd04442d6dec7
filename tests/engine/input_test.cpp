/*
 * Checks that events fed between two frames are spread over the frames that follow, so that a
 * quick click or tap is not lost. Tests feed the Input singleton directly, step with RunFrames and
 * read the state of that frame.
 */
#include "engine/core/input.h"

#include "support/engine_test.h"

namespace vorn {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenOverTwoWhereItHappened) {
    Input& input = Input::Instance();
    input.FeedMouseMove({10, 10});
    input.FeedMouseButton(0, true);
    input.FeedMouseMove({20, 20});
    input.FeedMouseButton(0, false);
    input.FeedMouseMove({30, 30});

    // Press and release take a frame each, and the position is that of the event, (10, 10) and
    // then (20, 20), not the latest (30, 30).
    RunFrames();
    EXPECT_TRUE(input.MousePressed(0));
    EXPECT_EQ(input.MousePosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_TRUE(input.MouseReleased(0));
    EXPECT_EQ(input.MousePosition(), Vec2(20, 20));
}

TEST_F(InputTest, ATapWithinOneFrameBeginsAndThenEnds) {
    Input& input = Input::Instance();
    input.FeedTouch(3, TouchPhase::Began, {10, 10});
    input.FeedTouch(3, TouchPhase::Ended, {12, 10});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
    }
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, FunctionKeysAreForDevelopersOnly) {
    for (const bool developer : {false, true}) {
        Input::Instance().AllowFunctionKeys(developer);
        // A release without a press before it is enough for KeyReleased.
        Input::Instance().FeedKey(Key::F9, false);
        RunFrames();
        EXPECT_EQ(Input::Instance().KeyReleased(Key::F9), developer);
    }
}

}  // namespace
}  // namespace vorn
