/*
 * Builds the play area once, creates the battle scene on it and passes frame calls on while that
 * scene exists. Starting a game loads the level, enters its first round and then shows the play
 * area.
 */
#include "gameplay/game_core.h"

#include "data/levels/level_data_manager.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/helpers/helper.h"
#include "gameplay/game_scene.h"

namespace vorn {

GameCore::GameCore() = default;

GameCore::~GameCore() = default;

bool GameCore::Init() {
    // Stands before the early return, so a repeated Init still takes up the configured level; -1
    // means none is set.
    if (config().tryLevelIdx != -1) mLevelIdx = config().tryLevelIdx;
    if (mScene) return true;
    if (!LoadGame()) return false;
    mScene = std::make_unique<GameScene>(mArea);
    // Fini resets mScene, which makes the return below false.
    if (!mScene->Init()) Fini();
    return mScene != nullptr;
}

bool GameCore::LoadGame() {
    Node& root = Scene::Root();
    if (!root.Find("UIRoot")) Helper::InstancePrefab("Game/UIRoot");
    Node* gameArea = root.Find("UIRoot/GameArea");
    // The plane outlives Fini, so a later Init finds gameObj set and builds no second one.
    if (gameArea && !gameObj) gameObj = Helper::InstancePrefab("Game/GamePlane", gameArea);
    if (!gameArea || !gameObj) return false;
    gameObj->SetActive(false);

    const Node* camera = gameArea->Find("CameraGame");
    mArea = {.chessboard = gameObj->Find("GridPanel/Chessboard"),
             .cellRoot = gameObj->Find("CellPanel/CellGrid"),
             .bulletRoot = gameObj->Find("CellPanel/Bullet"),
             .effectRoot = gameArea->Find("SceneEffects"),
             .camera = camera ? camera->Get<Camera>() : Camera::Main()};
    return mArea.chessboard && mArea.cellRoot && mArea.bulletRoot && mArea.effectRoot && mArea.camera;
}

void GameCore::Fini() {
    if (mScene) mScene->Fini();
    mScene.reset();
}

void GameCore::LogicFrame() {
    if (mScene) mScene->LogicFrame();
}

void GameCore::Update() {
    if (mScene) mScene->Update();
}

void GameCore::OnDrawGizmos() {
    if (mScene) mScene->OnDrawGizmos();
}

void GameCore::SetLevelIdx(int iLevel) {
    if (iLevel > 0) mLevelIdx = iLevel;
}

bool GameCore::StartGame() {
    // A level that fails to load returns here, before the play area is activated.
    if (!mScene || !InitLevel()) return false;
    gameObj->SetActive(true);
    Log::Info("Start Game");
    return true;
}

bool GameCore::StartGame(LevelData level) {
    // The number has to be read before the level is moved into the store.
    mLevelIdx = level.mLevel;
    LevelDataManager::Instance().SetLevelData(std::move(level));
    return StartGame();
}

bool GameCore::InitLevel() {
    // LoadLevel empties the state machine, so it must run before RoundEnter sets the start state.
    if (!mScene->LoadLevel(mLevelIdx)) {
        Log::Error("<color=red>创建关卡失败 --- {0}</color>", mLevelIdx);
        return false;
    }
    mScene->RoundEnter(true);
    return true;
}

void GameCore::LeaveGame() {
    if (!mScene) return;
    mScene->RoundLeave();
    mScene->Leave();
    Log::Info("Leave Game");
}

}  // namespace vorn
