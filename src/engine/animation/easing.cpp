#include "engine/animation/easing.h"

#include "engine/core/fields.h"

namespace vorn {
namespace {

float EaseIn(float t) {
    return t * t;
}

float WindUp(float t) {
    constexpr float kOvershoot = 1.70158f;  // goes a tenth of the way too far
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float RingOut(float t) {
    constexpr float kSwings = 3;
    return 1 - std::exp2(-8 * t) * (1 - t) * std::cos(t * kSwings * 360 * kRadiansPerDegree);
}

/// A fall and three hops, each half as long as the one before and so a quarter as high.
float Hop(float t) {
    float fromPeak = t * 2.75f;
    float halfWidth = 1;
    while (fromPeak > halfWidth && halfWidth > 0.125f) {
        fromPeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::In:
            return EaseIn(t);
        case Ease::Out:
            return 1 - EaseIn(1 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::Back:
            return 1 - WindUp(1 - t);
        case Ease::BackIn:
            return WindUp(t);
        case Ease::Elastic:
            return RingOut(t);
        case Ease::Bounce:
            return Hop(t);
    }
    return t;
}

void ReadValue(const Field& field, Ease& ease) {
    ease = static_cast<Ease>(field.OneOf({"linear", "in", "out", "inOut", "back", "backIn", "elastic", "bounce"}));
}

}  // namespace vorn
