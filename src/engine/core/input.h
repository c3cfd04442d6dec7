#pragma once
#include <array>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace vorn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger in this frame, in screen pixels.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

enum class Key { Backspace, Enter, Escape, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

/// Mouse, fingers and keys, as they stand for the length of one frame. Positions are screen pixels (see `Device`).
///
/// The window or the driver feeds events at any time. A frame takes at most one press or release of each button or
/// finger and leaves the rest for the next, so that a click quicker than a frame is not lost.
class Input : public Singleton<Input> {
public:
    static constexpr int kMouseButtons = 3;  // left, right, middle

    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(int button, bool down);
    /// Positive away from the player.
    void FeedWheel(float notches);
    void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
    void FeedText(std::string utf8);
    void FeedKey(Key key, bool down);

    /// Function keys are dropped unless this is on: they change the player's data.
    void AllowFunctionKeys(bool allow) { mFunctionKeys = allow; }

    void BeginFrame();

    Vec2 MousePosition() const { return mMousePosition; }
    bool MousePressed(int button) const { return mButtons.at(button).changed && mButtons[button].down; }
    bool MouseReleased(int button) const { return mButtons.at(button).changed && !mButtons[button].down; }
    bool MouseHeld(int button) const { return mButtons.at(button).down; }
    float Wheel() const { return mWheel; }
    std::span<const Touch> Touches() const { return mTouches; }
    const std::string& TypedText() const { return mText; }
    /// True again each time a held key repeats.
    bool KeyPressed(Key key) const;
    bool KeyReleased(Key key) const;

private:
    struct MouseMove {
        Vec2 position;
    };
    struct MouseButton {
        int button;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    struct KeyChange {
        Key key;
        bool down;
        bool operator==(const KeyChange&) const = default;
    };
    struct ButtonState {
        bool down = false;
        bool changed = false;
    };

    // Each answers false when its event must wait for the next frame.
    bool Apply(const MouseMove& event);
    bool Apply(const MouseButton& event);
    bool Apply(const WheelTurn& event);
    bool Apply(const Touch& event);
    bool Apply(const std::string& text);
    bool Apply(const KeyChange& event);

    std::deque<std::variant<MouseMove, MouseButton, WheelTurn, Touch, std::string, KeyChange>> mWaiting;
    Vec2 mMousePosition{0};
    std::array<ButtonState, kMouseButtons> mButtons;
    float mWheel = 0;
    std::vector<Touch> mTouches;
    std::string mText;
    std::vector<KeyChange> mKeys;
    bool mFunctionKeys = false;
};

}  // namespace vorn
