#pragma once

namespace vorn {

/// One run of the engine: while it stands, frames can be run. Its end destroys the scene and every singleton,
/// after which another can begin. Drawing is up to whoever owns it.
class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Clocks, input, the scene's three phases, and the frame's writes to the preference store.
    void RunFrame(double realSeconds = kFrameSeconds);
};

}  // namespace vorn
