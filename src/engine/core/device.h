#pragma once
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace vorn {

/// The machine as the game sees it. Whatever runs the game (a window, the driver, a test) fills it in.
class Device : public Singleton<Device> {
public:
    /// The grid of screen pixels laid over the picture, from its bottom left. Touches are reported in it;
    /// the picture itself is always drawn as finely as the window allows.
    glm::ivec2 resolution{540, 960};
    /// Design units by which the visible area reaches below the picture, for a banner. Screen y is negative there.
    float bottomStrip = 0;
    float dotsPerInch = 96;
    std::string model = "Desktop";
    int processorCount;
    /// Frames a second that the game has asked for.
    int targetFrameRate = 30;

    /// Where the archives and the default settings are: share/games/vorn beside the program's folder.
    std::filesystem::path dataFolder;
    /// Where the native libraries are.
    std::filesystem::path libraryFolder;
    /// The player's own folder. Empty when nothing is to be kept.
    std::filesystem::path profileFolder;

    /// Set to end the game after this frame.
    bool quitRequested = false;

    /// From screen pixels to the picture's design units, whose origin is at the centre.
    Vec2 ScreenToDesign(Vec2 pixels) const { return (pixels / Vec2(resolution) - 0.5f) * kDesignSize; }
    Vec2 DesignToScreen(Vec2 point) const { return (point / kDesignSize + 0.5f) * Vec2(resolution); }

private:
    friend Singleton;
    Device();
};

}  // namespace vorn
