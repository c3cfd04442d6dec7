#pragma once
#include <optional>

#include "engine/scene/node.h"

namespace vorn {

/// Shrinks a button while it is pressed.
///
///     "pressed"  the factor on its scale (0.9)
///     "target"   the node that shrinks (this one)
class ButtonScale : public Component {
public:
    void SetPressedScale(float factor) { mPressed = factor; }

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnPress(Node& button, bool down);
    void Release();
    void Animate(float factor);
    void Apply(float factor);

    float mPressed = 0.9f;
    Handle<Node> mTarget;

    Task mMotion;
    float mFactor = 1;
    Vec2 mRestScale{1};
    /// The scale last given to the target. Any other is someone else's doing, and becomes the new rest.
    std::optional<Vec2> mGivenScale;
};

}  // namespace vorn
