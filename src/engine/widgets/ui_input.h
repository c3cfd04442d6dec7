#pragma once
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/singleton.h"

namespace vorn {

class HitBox;
class Node;
class ScrollView;

/// Turns the left mouse button, the wheel and fingers into the events of `PointerListener` and the motion of
/// `ScrollView`. One press at a time holds the interface, so two buttons are never clicked together.
/// To ask what lies at a point, see hit_test.h.
class UiInput : public Singleton<UiInput> {
public:
    /// The engine calls this before the scene's frame, so a node that a callback destroys is still safe to touch.
    void RunFrame();

    /// The node that was pressed last, while it is active.
    Node* Selected() const { return mSelected.Get(); }
    /// Null selects nothing.
    void Select(Node* node);

private:
    friend Singleton;
    UiInput() = default;

    /// A press, from its beginning to its end. Places are in screen pixels.
    struct Gesture {
        int fingerId = 0;
        Vec2 start{0};
        Vec2 last{0};
        Handle<HitBox> target;
        Handle<ScrollView> list;
        bool scrolling = false;
    };

    void Route(const Touch& touch);
    void Begin(const Touch& touch);
    void Move(Gesture& gesture, Vec2 position);
    void End(const Gesture& gesture, bool released);
    static bool IsClick(const Gesture& gesture);

    std::optional<Gesture> mGesture;
    Handle<Node> mSelected;
};

}  // namespace vorn
