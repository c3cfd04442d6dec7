#pragma once
#include "framework/modules/module.h"

namespace vorn {

/// Sets the frame rate, and lowers the resolution of a dense screen to what the device can afford.
class HardwareModule : public SubModule<HardwareModule> {
public:
    static constexpr int kFrameRate = 60;

    bool Init() override;
    bool IsInited() const override { return true; }

    static void StandardResolution();

private:
    friend Singleton;
    HardwareModule() = default;
};

}  // namespace vorn
