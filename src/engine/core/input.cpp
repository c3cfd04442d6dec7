/*
 * Queues mouse, wheel, touch, text and key events as they arrive and turns them into a state that
 * holds still for a frame. The Feed methods only append to one queue. BeginFrame clears what
 * lasted a single frame, then applies events from the front until one refuses; that one and those
 * behind it wait for the next call, so events of different kinds keep their order.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace vorn {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

}  // namespace

void Input::FeedMouseMove(Vec2 position) {
    mWaiting.emplace_back(MouseMove{position});
}

void Input::FeedMouseButton(int button, bool down) {
    // Apply indexes mButtons with this number unchecked, so only 0 to 2 may enter the queue.
    if (button >= 0 && button < kMouseButtons) mWaiting.emplace_back(MouseButton{button, down});
}

void Input::FeedWheel(float notches) {
    mWaiting.emplace_back(WheelTurn{notches});
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
    mWaiting.emplace_back(Touch{fingerId, phase, position});
}

void Input::FeedText(std::string utf8) {
    mWaiting.emplace_back(std::move(utf8));
}

void Input::FeedKey(Key key, bool down) {
    // Relies on the order of Key: whatever is declared from F1 on counts as a function key. The
    // switch is read on feeding, so keys already queued still arrive after it is turned off.
    if (key < Key::F1 || mFunctionKeys) mWaiting.emplace_back(KeyChange{key, down});
}

void Input::BeginFrame() {
    for (ButtonState& button : mButtons) button.changed = false;
    // Finished touches stayed for one frame to be seen. They go before new events are applied, so
    // that their finger ids can begin again.
    std::erase_if(mTouches, IsOver);
    for (Touch& touch : mTouches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    mWheel = 0;
    mText.clear();
    mKeys.clear();

    while (!mWaiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, mWaiting.front())) {
        mWaiting.pop_front();
    }
}

bool Input::KeyPressed(Key key) const {
    return std::ranges::count(mKeys, KeyChange{key, true}) > 0;
}

bool Input::KeyReleased(Key key) const {
    return std::ranges::count(mKeys, KeyChange{key, false}) > 0;
}

bool Input::Apply(const MouseMove& event) {
    // A press or release must be seen where it happened.
    if (std::ranges::any_of(mButtons, &ButtonState::changed)) return false;
    mMousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButton& event) {
    ButtonState& button = mButtons[event.button];
    if (button.changed) return false;
    // A repeat of the state the button already has leaves `changed` false, so a second down is no
    // new press.
    button = {.down = event.down, .changed = button.down != event.down};
    return true;
}

bool Input::Apply(const WheelTurn& event) {
    mWheel += event.notches;
    return true;
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(mTouches, event.fingerId, &Touch::fingerId);
    if (touch == mTouches.end()) {
        // An unknown finger can enter only with Began; its other events are consumed, as refusing
        // them would block the queue for good.
        if (event.phase == TouchPhase::Began) mTouches.push_back(event);
        return true;
    }
    // With Began, Moved and Ended queued, one frame shows Began; the next takes both others and
    // shows Ended with the whole delta.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    touch->phase = IsOver(event) ? event.phase : TouchPhase::Moved;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

// Text and keys never share a frame, which keeps typing and erasing in order.
bool Input::Apply(const std::string& text) {
    if (!mKeys.empty()) return false;
    mText += text;
    return true;
}

bool Input::Apply(const KeyChange& event) {
    // A repeat equal to one already listed waits, so three queued repeats read as pressed in three
    // successive frames.
    if (!mText.empty() || std::ranges::count(mKeys, event) > 0) return false;
    mKeys.push_back(event);
    return true;
}

}  // namespace vorn
