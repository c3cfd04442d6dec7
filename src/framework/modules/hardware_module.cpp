/*
 * Caps the pixel density by scaling the resolution down to a target chosen from the device's model
 * or processor count, and sets the frame rate.
 */
#include "framework/modules/hardware_module.h"

#include <cctype>

#include "engine/core/device.h"

namespace vorn {
namespace {

float TargetDotsPerInch(const Device& device) {
    std::string model;
    for (const unsigned char letter : device.model) {
        if (letter != ' ') model += static_cast<char>(std::tolower(letter));
    }
    if (model == "xiaomimi2s" || model == "xiaomimi2sc") return 360;
    if (model == "xiaomimi3") return 220;
    return device.processorCount >= 4 ? 240 : 220;
}

}  // namespace

bool HardwareModule::Init() {
    StandardResolution();
    Device::Instance().targetFrameRate = kFrameRate;
    return true;
}

void HardwareModule::StandardResolution() {
    Device& device = Device::Instance();
    const float target = TargetDotsPerInch(device);
    // At 480 dots per inch and a target of 240, 1080 by 1920 is halved to 540 by 960; a screen at
    // or below the target keeps its resolution.
    if (device.dotsPerInch > target) device.resolution = Vec2(device.resolution) * (target / device.dotsPerInch) + 0.5f;
}

}  // namespace vorn
