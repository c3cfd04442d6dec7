#pragma once
#include "engine/scene/component.h"

namespace vorn {

/// Shakes its camera, which then comes to rest where it stood. Fields: "duration" (seconds), "strength".
class ScreenShake : public Component {
public:
    void ShakePosition() { ShakePosition(duration, strength); }
    void ShakePosition(float seconds, float reach);

    void Read(Fields& fields) override;

private:
    float duration = 0.5f;
    float strength = 50;
};

}  // namespace vorn
