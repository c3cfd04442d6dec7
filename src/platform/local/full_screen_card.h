#pragma once
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace vorn {

class Label;
class ProgressBar;

/// A house ad that fills the screen. It can be closed at any time; one with "seconds" also ends by itself, and
/// shows the time left in "countdown" and "progress". The other field is "close".
class FullScreenCard : public Component {
public:
    /// Whether it was watched to the end.
    Signal<bool> onEnd;

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    Routine CountDown();

    Node* mClose = nullptr;
    Label* mCountdown = nullptr;
    ProgressBar* mProgress = nullptr;
    float mSeconds = 0;
};

}  // namespace vorn
