/*
 * Runs a level in the real game behind the `Battle` interface. The constructor starts the modules
 * and the battle, and `Shoot` feeds a touch; both then run frames in `RunUntilAiming`. Event
 * handlers set `mAiming`, `mState` and `mScore` during those frames, and the loop watches the
 * first two. `Look` copies the live scene into a `BoardModel` for the bot to weigh.
 */
#include "levels/bot/real_battle.h"

#include "data/levels/level_data_manager.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "framework/events/ui_events.h"
#include "framework/helpers/helper.h"
#include "framework/input/input_module.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/cells/cell.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"

namespace vorn::levels {
namespace {

constexpr int kMostStartUpFrames = 100;
// One minute at 60 frames a second; the limit below is two.
constexpr int kRecallFrame = 60 * 60;
constexpr int kMostShotFrames = 2 * kRecallFrame;
/// Less than a ball's radius, so that the finger is on the board even when the ball lies against a wall.
constexpr float kFingerDistance = 16;

GameScene& TheScene() {
    return *GameCore::Instance().scene();
}

void Require(bool condition, const char* otherwise) {
    // A logged error comes first, and throws even when the condition holds.
    if (const auto errors = Log::Errors(); !errors.empty()) throw std::runtime_error(errors.front());
    if (!condition) throw std::runtime_error(otherwise);
}

void StartModules(Engine& engine) {
    GameConfig::Instance().Overlay(Device::Instance().dataFolder / "game.json");
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(GameCore::Instance());
    EntryHelper::Run();
    for (int frame = 0; frame < kMostStartUpFrames && !ModuleMngr::Instance().IsInited(); ++frame) engine.RunFrame();
    Require(GameCore::Instance().scene() != nullptr, "the game did not start");
}

}  // namespace

RealBattle::RealBattle(const LevelData& level, uint64_t seed) {
    // Before the modules start, so that whatever they draw at random follows the seed too.
    Random::SeedAll(seed);
    StartModules(mEngine);
    TheScene().effects().SetEnabled(false);

    mObserver.BindEvt(UIEvt::RoundBeg, {this, [this] { mAiming = true; }});
    mObserver.BindEvt(UIEvt::GameOver, {this, [this] { mState = State::Lost; }});
    mObserver.BindEvt(UIEvt::ClearAll, {this, [this] { mState = State::Won; }});
    mObserver.BindEvt(UIEvt::ScoreChange, {this, [this] { mScore = TheScene().gameStatistics()._Score(); }});
    // Registered before `StartGame`, so that no event of the first round is missed; without
    // `RoundBeg` the wait would run to its limit and throw.
    UIEvents::Instance().Register(mObserver);

    LevelDataManager::Instance().SetLevelData(level);
    GameCore::Instance().SetLevelIdx(level.mLevel);
    Require(GameCore::Instance().StartGame(), "the battle did not start");
    RunUntilAiming();
}

BoardModel RealBattle::Look() const {
    const GameScene& scene = TheScene();
    BoardModel board{.launchX = scene.bulletStartPos().x - scene.board().bound().Centre().x,
                     .balls = scene.currentBalls()};
    scene.board().ForeachGrid([&](const Grid& grid) {
        const Cell* cell = grid.cell();
        // Empty and dead cells stay as default `BlockData`, which the model takes for free space.
        if (!cell || cell->isDie()) return;
        BlockData& seen = board.cells[grid.coord().y][grid.coord().x] = cell->blockData();
        seen.mHp = cell->HP();
        seen.mIceValue = cell->Ice();
        // The cell's data holds the door's state for even rounds. The comparison keeps it in those
        // and inverts it in odd ones: a door marked closed is open in round 3.
        seen.bOpen = seen.bOpen == (scene.iRound() % 2 == 0);
    });
    return board;
}

void RealBattle::Shoot(float degrees) {
    const Vec2 finger =
        Device::Instance().DesignToScreen(TheScene().bulletStartPos() + Helper::Angle2Vec(degrees) * kFingerDistance);
    Input::Instance().FeedTouch(0, TouchPhase::Began, finger);
    Input::Instance().FeedTouch(0, TouchPhase::Ended, finger);
    // Cleared before the wait, which would otherwise return without running a frame.
    mAiming = false;
    RunUntilAiming();
}

void RealBattle::RunUntilAiming() {
    int frame = 0;
    for (; !mAiming && mState == State::Aiming && frame < kMostShotFrames; ++frame) {
        // Recalls the balls once; the second minute is for them to come back.
        if (frame == kRecallFrame) TheScene().Notify(SceneEvt::CoverBullet);
        mEngine.RunFrame();
    }
    Require(frame < kMostShotFrames, "the round did not end");
}

}  // namespace vorn::levels
