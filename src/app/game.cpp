/*
 * Sets up a game in a fixed order: random seed, settings, profile, notice board, and at last the
 * entry node, whose component starts the chosen scene. What goes wrong with settings or profile
 * leaves as a `LaunchError`.
 */
#include "app/game.h"

#include "app/dev_scenes/brick_test.h"
#include "app/dev_scenes/player_res_test.h"
#include "app/game_start.h"
#include "app/notice_board.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "framework/config/game_config.h"

namespace vorn {
namespace {

void ReadSettings(const std::vector<std::filesystem::path>& overlays) {
    GameConfig& config = GameConfig::Instance();
    config.Overlay(Device::Instance().dataFolder / "game.json");
    for (const auto& overlay : overlays) config.Overlay(overlay);
    // Read after the last overlay, since any of them may set `developer`.
    Input::Instance().AllowFunctionKeys(config.developer);
}

void OpenProfile(const std::filesystem::path& folder) {
    // The store comes first: it holds the lock that keeps a second copy away from the other files too.
    Prefs::Instance().Open(folder);
    Device::Instance().profileFolder = folder;
    Log::OpenFile(folder / "vorn.log");
}

void AddEntry(Node& entry, StartScene scene) {
    switch (scene) {
        case StartScene::Game:
            entry.Add<GameStart>();
            break;
        case StartScene::BrickTest:
            entry.Add<BrickTest>();
            break;
        case StartScene::ResTest:
            entry.Add<PlayerResTest>();
            break;
    }
}

}  // namespace

Game::Game(const LaunchOptions& options) {
    // Seeded before anything is created, so that random draws made during the set-up follow the
    // seed too.
    Random::SeedAll(options.seed);
    try {
        ReadSettings(options.config);
        // Without a folder, neither the store nor the log file is opened here; `RunProgram` fills
        // in a default beforehand.
        if (!options.profile.empty()) OpenProfile(options.profile);
    } catch (const DataError& failure) {
        throw LaunchError(failure.what());
    } catch (const ProfileError& failure) {
        throw LaunchError(failure.what());
    }

    NoticeBoard::Create();
    AddEntry(Scene::Root().AddChild("Entry"), options.scene);
}

}  // namespace vorn
