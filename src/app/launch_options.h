#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vorn {

enum class StartScene { Game, BrickTest, ResTest };

/// What a game is started with.
struct LaunchOptions {
    /// Settings files to lay over the defaults, in order.
    std::vector<std::filesystem::path> config;
    /// Empty to keep nothing.
    std::filesystem::path profile;
    /// Of the window, or of the driver's screenshots.
    std::optional<glm::ivec2> size;
    StartScene scene = StartScene::Game;
    uint64_t seed = 0;
};

}  // namespace vorn
