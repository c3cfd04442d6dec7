#pragma once
#include "engine/scene/node.h"

namespace vorn {

/// A list that scrolls up and down inside the clip of the `Panel` on the same node, by drag (from anywhere in it, also
/// from a button, which is then not clicked) or by the mouse wheel. It coasts, and its ends are elastic.
///
///     {"name": "List", "Panel": {"clip": [1000, 1400]}, "ScrollView": {"content": "Items"},
///      "children": [{"name": "Items", "TableLayout": {"padding": 24}}]}
///
///     "content"  the child that moves (required)
///     "margin"   room left above and below the content at its ends (0)
///     "start"    "top" or "bottom": the end shown first, and where content that fits rests ("top")
///
/// The ends are those of the content's visible widgets as they stand in each frame, so entries may be added, hidden or
/// moved at any time. To follow the scrolling, watch `Content().Position().y`: it rises as the list is pushed up.
class ScrollView : public Component {
public:
    Node& Content() const { return *mContent; }

    /// Jumps to the end named by "start".
    void ScrollToStart();
    /// Jumps so that this point of the scene is as near the middle as the ends allow.
    void CentreOn(Vec2 worldPoint);
    /// Glides just far enough to show all of an entry's widgets.
    void Reveal(Node& entry);
    /// Whether this point of the scene lies inside the visible area.
    bool Shows(Vec2 worldPoint) const;

    void Read(Fields& fields) override;

private:
    friend class UiInput;
    enum class End { Top, Bottom };

    /// The lowest and the highest offset at which the content may rest.
    struct Limits {
        float low;
        float high;
        float Clamp(float offset) const { return std::clamp(offset, low, high); }
    };

    // Distances are upwards, in the scene's units.
    void Grab();
    void Drag(float distance);
    void LetGo() { mHeld = false; }
    void TurnWheel(float notches);
    bool IsCoastingFast() const;

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Coast(const Limits& limits);
    void JumpTo(float offset);
    Rect Viewport() const;
    Limits FindLimits() const;
    float Offset() const { return mContent->Position().y; }
    void SetOffset(float offset) { mContent->SetPosition({mContent->Position().x, offset}); }

    Node* mContent = nullptr;
    float mMargin = 0;
    End mStart = End::Top;

    bool mPlaced = false;
    bool mHeld = false;
    float mVelocity = 0;
    /// The distance still to go for the wheel or `Reveal`.
    float mGlide = 0;
};

}  // namespace vorn
