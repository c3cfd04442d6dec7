/*
 * Sorts SDL's events by type and hands each to `Input`, with places converted from the window to
 * the screen. The mouse, wheel, text and keys pass straight through. Fingers go by way of a table
 * of slots that lasts between events, because a finger must keep one small id from its landing to
 * its lifting. `CancelTouches` empties that table when the touches can no longer be followed.
 */
#include "engine/window/input_feed.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/render/viewport.h"

namespace vorn {
namespace {

// Goes by way of the design: the inverse undoes the viewport's scale and offset, then the device
// maps the design point to the screen. The viewport must have been made from the size in points,
// like `windowPoint`.
Vec2 ToScreen(Vec2 windowPoint, const Viewport& viewport) {
    return Device::Instance().DesignToScreen(viewport.DesignToPixels().Inverse().Point(windowPoint));
}

std::optional<Key> ToKey(SDL_Keycode code) {
    // F3 is two past F1 on both sides, so `Key` has to keep F1 to F12 in an unbroken row.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
    if (code == SDLK_BACKSPACE) return Key::Backspace;
    if (code == SDLK_ESCAPE) return Key::Escape;
    return std::nullopt;
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, const Viewport& viewport) {
    // The place in this array is the button's number in `Input`: right is 1 and middle is 2,
    // whereas SDL numbers them 3 and 2.
    constexpr std::array<Uint8, Input::kMouseButtons> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto button = std::ranges::find(kButtons, event.button);
    if (event.which == SDL_TOUCH_MOUSEID || button == kButtons.end()) return;
    // The move goes first, so that the press or release happens where the pointer is now.
    Input::Instance().FeedMouseMove(ToScreen({event.x, event.y}, viewport));
    Input::Instance().FeedMouseButton(static_cast<int>(button - kButtons.begin()), event.type == SDL_MOUSEBUTTONDOWN);
}

/// A touchpad's fingers move the mouse, and are not on the picture.
bool IsOnTheScreen(const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    return event.touchId != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void InputFeed::Feed(const SDL_Event& event, const Viewport& viewport) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.FeedMouseMove(ToScreen({event.motion.x, event.motion.y}, viewport));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMouseButton(event.button, viewport);
            break;
        case SDL_MOUSEWHEEL:
            input.FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (IsOnTheScreen(event.tfinger)) FeedFinger(event, viewport);
            break;
        case SDL_TEXTINPUT:
            input.FeedText(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) input.FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void InputFeed::FeedFinger(const SDL_Event& event, const Viewport& viewport) {
    // SDL gives a finger's place as a fraction of the window, so 0.5 across a window 400 points
    // wide is 200.
    const Finger finger{{event.tfinger.touchId, event.tfinger.fingerId},
                        ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(viewport.Size()), viewport)};
    auto slot = std::ranges::find_if(mFingers, [&](const auto& known) { return known && known->id == finger.id; });
    TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    // Only a landing takes a slot, the first free one. A finger that found none stays ignored
    // until it lifts, even if a slot is freed meanwhile, as its motion matches nothing.
    if (slot == mFingers.end() && event.type == SDL_FINGERDOWN) {
        slot = std::ranges::find_if(mFingers, [](const auto& known) { return !known; });
        phase = TouchPhase::Began;
    }
    if (slot == mFingers.end()) return;

    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
    Input::Instance().FeedTouch(static_cast<int>(slot - mFingers.begin()), phase, finger.position);
}

void InputFeed::CancelTouches() {
    for (size_t id = 0; id < mFingers.size(); ++id) {
        // With the slot empty, later motion or lifting of the same finger is dropped, so a
        // cancelled touch neither moves nor ends a second time.
        const auto finger = std::exchange(mFingers[id], std::nullopt);
        if (finger) Input::Instance().FeedTouch(static_cast<int>(id), TouchPhase::Cancelled, finger->position);
    }
}

}  // namespace vorn
