/*
 * Ends a card through onEnd: with false on a click on the close node, with true when the countdown
 * routine runs out.
 */
#include "platform/local/full_screen_card.h"

#include "engine/core/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/progress_bar.h"

namespace vorn {

VORN_COMPONENT(FullScreenCard);

void FullScreenCard::Read(Fields& fields) {
    fields.Require("close", mClose);
    fields("seconds", mSeconds);
    // An untimed card leaves mCountdown and mProgress null, which holds because OnCreate starts
    // CountDown only for a positive time.
    if (mSeconds <= 0) return;
    fields.Require("countdown", mCountdown);
    fields.Require("progress", mProgress);
}

void FullScreenCard::OnCreate() {
    PointerListener::Of(*mClose).onClick.Add({this, [this] { onEnd(false); }});
    if (mSeconds > 0) StartRoutine(CountDown());
}

Routine FullScreenCard::CountDown() {
    for (float left = mSeconds; left > 0; left -= Time::Delta()) {
        // Rounded up, so 2.1 seconds left shows 3, and 0 is never shown.
        mCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        mProgress->SetValue(1 - left / mSeconds);
        co_await NextFrame();
    }
    onEnd(true);
}

}  // namespace vorn
