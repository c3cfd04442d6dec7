/*
 * Polls fingers and then mouse buttons in each logic phase and uses remembered held flags to raise
 * down, drag, up and cancel events. Fingers and buttons keep separate flags but share the same
 * events, whose subscribers are copied under a lock and called after it is released.
 */
#include "framework/input/input_module.h"

#include <algorithm>

#include "engine/core/snapshot.h"

namespace vorn {

void TouchEvent::Add(TouchHandler handler) {
    const std::scoped_lock lock(mMutex);
    mHandlers.push_back(std::move(handler));
}

void TouchEvent::Remove(const TouchHandler& handler) {
    const std::scoped_lock lock(mMutex);
    const auto found = std::ranges::find(mHandlers, handler);
    if (found != mHandlers.end()) mHandlers.erase(found);
}

void TouchEvent::Raise(const InputEvent& event) {
    Snapshot<TouchHandler> snapshot;
    {
        const std::scoped_lock lock(mMutex);
        std::erase_if(mHandlers, [](const TouchHandler& handler) { return !handler; });
        for (const TouchHandler& handler : mHandlers) snapshot.Add(handler);
    }
    // Runs outside the lock because the mutex is not recursive: a handler that subscribes or
    // unsubscribes to this event would otherwise deadlock.
    snapshot.ForEach([&](const TouchHandler& handler) { handler(event); });
}

void InputModule::LogicFrame() {
    const Input& input = Input::Instance();
    for (const Touch& touch : input.Touches()) ProcessTouch(touch);
    ProcessMouse(input);
}

void InputModule::ClearState() {
    mTouchDown.fill(false);
    mMouseBtn.fill(false);
}

void InputModule::ProcessTouch(const Touch& touch) {
    // The cast turns a negative id into a huge number, so one comparison rejects everything
    // outside 0 to 9.
    if (static_cast<size_t>(touch.fingerId) >= mTouchDown.size()) return;
    const InputEvent event{touch.fingerId, touch.position, touch.delta};
    bool& held = mTouchDown[touch.fingerId];
    switch (touch.phase) {
        case TouchPhase::Began:
            onTouchDown.Raise(event);
            held = true;
            break;
        case TouchPhase::Moved:
            if (held) onTouchDrag.Raise(event);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        // Not tied to the held flag, so a finger still reports its end after ClearState, unlike a
        // mouse button.
        case TouchPhase::Cancelled:
            (touch.phase == TouchPhase::Ended ? onTouchUp : onTouchCancel).Raise(event);
            held = false;
            break;
    }
}

void InputModule::ProcessMouse(const Input& input) {
    const Vec2 position = input.MousePosition();
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        const InputEvent event{button, position, position - mLastPos};
        bool& held = mMouseBtn[button];
        if (input.MousePressed(button)) {
            if (!held) onTouchDown.Raise(event);
            held = true;
        } else if (input.MouseReleased(button)) {
            if (held) onTouchUp.Raise(event);
            held = false;
        } else if (held) {
            onTouchDrag.Raise(event);
        }
    }
    // Updated after the loop so that all buttons see the same delta: from (100, 200) to (110, 195)
    // it is (10, -5).
    mLastPos = position;
}

}  // namespace vorn
