#pragma once
#include <stdexcept>

#include "app/launch_options.h"
#include "engine/engine.h"

namespace vorn {

/// The settings or the profile that a game was given cannot be used.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One whole game, from its settings to its shut-down, with no opinion on where the picture goes.
/// Only one can exist at a time.
class Game {
public:
    /// Throws `LaunchError`.
    explicit Game(const LaunchOptions& options);

    void RunFrame(double realSeconds = Engine::kFrameSeconds) { mEngine.RunFrame(realSeconds); }

private:
    Engine mEngine;
};

}  // namespace vorn
