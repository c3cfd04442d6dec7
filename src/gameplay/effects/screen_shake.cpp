/*
 * Reads the default length and strength from the component's fields and lets Tween::Shake move the
 * node.
 */
#include "gameplay/effects/screen_shake.h"

#include "engine/animation/tween.h"

namespace vorn {

VORN_COMPONENT(ScreenShake);

void ScreenShake::Read(Fields& fields) {
    fields("duration", duration);
    fields("strength", strength);
}

void ScreenShake::ShakePosition(float seconds, float reach) {
    Tween::Shake(GetNode(), seconds, reach);
}

}  // namespace vorn
