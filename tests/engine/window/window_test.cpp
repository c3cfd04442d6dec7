/*
 * Pushes SDL events into the real queue, lets the window poll them and reads from Input what
 * arrived. It covers mapping to the picture, doubled gestures, finger ids, text, keys, the wheel,
 * closing and minimising. The last test gives FramePacer made-up times, so it needs no window and
 * no waiting.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/render/render_test.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

/// The window is twice as wide as the picture, which so has bars of 135 on both sides.
class WindowTest : public RenderTest {
protected:
    // Polling has to come before the frame, as it hands the events to Input and the frame makes
    // them readable.
    void Send(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent wants a pointer to a mutable event, hence the copy; SDL copies it again
        // into its queue.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        mWindow.PollEvents();
        RunFrames();
    }

    static SDL_Event Click(int x, int y, Uint32 mouse = 0) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }

    // SDL gives touch positions as fractions of the window, so this is pixel (270, 120) of 540 by
    // 480.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 1) {
        return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
    }

    static SDL_Event WindowEvent(Uint8 kind) { return {.window = {.type = SDL_WINDOWEVENT, .event = kind}}; }

    Window mWindow{"Test", glm::ivec2(540, 480)};
    Input& mInput = Input::Instance();
};

TEST_F(WindowTest, MapsTheMouseOntoThePictureAndTheStrip) {
    Send({Click(135, 120)});
    EXPECT_TRUE(mInput.MousePressed(0));
    // Pixel 135 is the left edge of the picture. 120 from the top is 360 from the bottom, and at
    // two units to a pixel that is 720.
    EXPECT_NEAR(glm::distance(mInput.MousePosition(), Vec2(0, 720)), 0, 0.01);

    Device::Instance().bottomStrip = 480;
    Send({{.motion = {.type = SDL_MOUSEMOTION, .x = 270, .y = 432}}});
    // Picture and strip now share the height: 960 + 240 over 480 pixels is 2.5 each. The mouse is
    // 48 above the bottom, so 48 * 2.5 - 240 = -120, below the picture.
    EXPECT_NEAR(glm::distance(mInput.MousePosition(), Vec2(270, -120)), 0, 0.01);
}

TEST_F(WindowTest, AGestureArrivesOnceAndFingersTakeTheLowestFreeId) {
    // SDL can repeat a touch as a mouse click and a click as a touch, marked by these special ids.
    // Only the real finger may count.
    Send({Finger(SDL_FINGERDOWN, 7001), Click(270, 120, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(mInput.MouseHeld(0));
    ASSERT_EQ(mInput.Touches().size(), 1);
    EXPECT_NEAR(glm::distance(mInput.Touches()[0].position, Vec2(270, 720)), 0, 0.01);

    // 7002 comes while 7001 still holds id 0, so it gets 1. The release then frees 0 for 7003.
    Send({Finger(SDL_FINGERDOWN, 7002), Finger(SDL_FINGERUP, 7001)});
    Send({Finger(SDL_FINGERDOWN, 7003)});
    EXPECT_THAT(
        std::vector(mInput.Touches().begin(), mInput.Touches().end()),
        testing::UnorderedElementsAre(testing::Field(&Touch::fingerId, 0), testing::Field(&Touch::fingerId, 1)));
}

TEST_F(WindowTest, PassesOnTextKeysTheWheelAndClosing) {
    Send({{.text = {.type = SDL_TEXTINPUT, .text = "é"}}});
    EXPECT_EQ(mInput.TypedText(), "é");
    Send({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_ENTER}}}});
    EXPECT_TRUE(mInput.KeyPressed(Key::Enter));
    Send({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}});
    EXPECT_EQ(mInput.Wheel(), -2);
    EXPECT_FALSE(mWindow.CloseRequested());
    Send({{.type = SDL_QUIT}});
    EXPECT_TRUE(mWindow.CloseRequested());
}

TEST_F(WindowTest, MinimisedItDrawsNothingAndLetsGoOfFingers) {
    int draws = 0;
    AddSketch([&](Canvas&) { ++draws; });
    Send({Finger(SDL_FINGERDOWN, 1)});
    Send({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    mWindow.Draw();
    EXPECT_TRUE(mWindow.IsHidden());
    EXPECT_EQ(draws, 0);
    ASSERT_EQ(mInput.Touches().size(), 1);
    // Cancelled, not Ended, so that minimising is not taken for lifting the finger.
    EXPECT_EQ(mInput.Touches()[0].phase, TouchPhase::Cancelled);

    Send({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    mWindow.Draw();
    EXPECT_EQ(draws, 1);
}

TEST(FramePacerTest, HoldsTheRateAndDoesNotRushAfterAHitch) {
    const FramePacer::Clock::time_point start(1h);
    FramePacer pacer;
    EXPECT_EQ(pacer.NextFrame(start, 50), start);
    // At 50 frames a second the times are 20 ms apart, however early the call comes.
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 39ms, 50), start + 40ms);
    // The frame due at 60 ms is long past, so it starts at once and the count goes on from there,
    // without making up for lost frames.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    // The new rate applies at once: 40 ms after the last frame at 500.
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 25), start + 540ms);
}

}  // namespace
}  // namespace vorn
