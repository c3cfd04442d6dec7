#pragma once
#include <array>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/input.h"
#include "framework/modules/module.h"

namespace vorn {

/// A finger, or a mouse button standing in for the finger of its number. Positions are screen pixels.
struct InputEvent {
    int fingerId = 0;
    Vec2 screenPos{0};
    Vec2 deltaPos{0};
};

using TouchHandler = Callback<const InputEvent&>;

/// The subscribers of one kind of touch event. Any thread may subscribe; they are called on the main thread.
class TouchEvent {
public:
    void Add(TouchHandler handler);
    void Remove(const TouchHandler& handler);
    void Raise(const InputEvent& event);

private:
    std::mutex mMutex;
    std::vector<TouchHandler> mHandlers;
};

/// Turns the state of fingers and mouse into touch events, once in each logic phase.
class InputModule : public SubModule<InputModule> {
public:
    static inline TouchEvent onTouchDown;
    static inline TouchEvent onTouchUp;
    static inline TouchEvent onTouchDrag;
    static inline TouchEvent onTouchCancel;

    bool Init() override { return true; }
    bool IsInited() const override { return true; }
    void LogicFrame() override;

    /// Gestures under way report no more drags, and mouse buttons no release, until they are pressed again.
    void ClearState();

private:
    friend Singleton;
    InputModule() = default;

    void ProcessTouch(const Touch& touch);
    void ProcessMouse(const Input& input);

    std::array<bool, 10> mTouchDown{};
    std::array<bool, Input::kMouseButtons> mMouseBtn{};
    Vec2 mLastPos{0};
};

}  // namespace vorn
