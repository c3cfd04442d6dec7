#pragma once
#include "engine/widgets/widget.h"

namespace vorn {

/// Shows a value from 0 to 1 as the width of a widget, usually a nine-slice sprite over a track.
///
///     "fill"   the widget, at its full size; its left edge stays where it is (required)
///     "value"  (0)
///
/// An empty bar hides the fill. Any other is at least as wide as it is high, which keeps round ends round.
class ProgressBar : public Component {
public:
    float Value() const { return mValue; }
    /// Kept within 0 and 1; the result of dividing 0 by 0 counts as 0.
    void SetValue(float value);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;

    Widget* mFill = nullptr;
    float mValue = 0;
    Vec2 mFullSize{0};
};

}  // namespace vorn
