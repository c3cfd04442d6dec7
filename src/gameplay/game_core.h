#pragma once
#include <memory>

#include "framework/config/game_config.h"
#include "framework/modules/module.h"
#include "gameplay/play_area.h"

namespace vorn {

class GameScene;
struct LevelData;

/// The game module: builds the play area under the UI root, owns the battle scene and starts battles on it.
class GameCore : public SubModule<GameCore> {
public:
    ~GameCore() override;

    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;
    void Update() override;
    void OnDrawGizmos() override;

    /// Null before `Init`, after `Fini`, and when the play area could not be built.
    GameScene* scene() const { return mScene.get(); }
    static GameConfig& config() { return GameConfig::Instance(); }
    Camera* mainCamera() const { return mArea.camera; }

    /// The level that `StartGame` plays.
    int levelIdx() const { return mLevelIdx; }
    /// Ignores a number below 1.
    void SetLevelIdx(int iLevel);

    /// Starts the level from its first rows, in place of any battle under way. A level that cannot be loaded logs
    /// an error and starts nothing. A battle ends with a win, or when `SceneEvt::LeaveGame` is posted to the scene.
    bool StartGame();
    /// The same for a level that does not come from the archives; it becomes the current level.
    bool StartGame(LevelData level);
    /// How the developer scene ends its battle.
    void LeaveGame();

private:
    friend Singleton;
    GameCore();

    bool LoadGame();
    bool InitLevel();

    /// The play area's root, inactive until the first battle.
    Node* gameObj = nullptr;
    PlayArea mArea;
    std::unique_ptr<GameScene> mScene;
    int mLevelIdx = 0;
};

}  // namespace vorn
