/*
 * Sets up the battle's modules and plays it by stepping the engine. Levels and touches go in
 * through the game's own entry points, and frames are then run so that it can react. A tally of UI
 * events supplies the verdict on winning and losing, while the scene's state machine tells whether
 * aiming has begun.
 */
#include "battle/headless_battle.h"

#include <stdexcept>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/events/ui_events.h"
#include "framework/helpers/helper.h"
#include "framework/input/input_module.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/game_core.h"
#include "gameplay/states/aim_state.h"

namespace vorn {
namespace {

// Start-up ends as soon as the modules are ready; this limit keeps one that never gets ready from
// looping for ever.
constexpr int kStartUpFrames = 100;
/// How far from the launch point the finger goes, if the board reaches that far.
constexpr float kAimReach = 400;

}  // namespace

HeadlessBattle::HeadlessBattle(uint64_t seed) {
    // Seeded before the modules start, so that random draws made while they load follow the seed
    // too.
    Random::SeedAll(seed);
    GameConfig::Instance().Overlay(Device::Instance().dataFolder / "game.json");
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Register(GameCore::Instance());
    ModuleMngr::Register(GlobalData::Instance());
    EntryHelper::Run();
    for (int i = 0; i < kStartUpFrames && !ModuleMngr::Instance().IsInited(); ++i) Frames(1);

    mScene = GameCore::Instance().scene();
    if (!mScene) throw std::runtime_error("the battle's assets cannot be loaded");
    GlobalData::LoadData();
    UIEvents::Instance().Register(mTally);
}

void HeadlessBattle::Start(LevelData level) {
    // Cleared before the start: a ClearAll left from the last level would make Settle return at
    // once.
    mTally.counts.clear();
    if (GameCore::Instance().StartGame(std::move(level))) Settle();
}

bool HeadlessBattle::Start(int level) {
    mTally.counts.clear();
    GameCore::Instance().SetLevelIdx(level);
    // Also false when the level starts but does not settle in the default time.
    return GameCore::Instance().StartGame() && Settle();
}

void HeadlessBattle::Frames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) mEngine.RunFrame(secondsEach);
}

void HeadlessBattle::Touch(TouchPhase phase, Vec2 point, int finger) {
    Input::Instance().FeedTouch(finger, phase, mScene->area().camera->WorldToScreen(point));
    // A frame for each phase lets the game see the press before the release.
    Frames(1);
}

// Shortens the reach without turning it: 400, 200, 100 and so on until the point lies on the
// board, or the length is 1 or less.
Vec2 HeadlessBattle::AimPoint(float degrees) const {
    const Vec2 origin = mScene->bulletStartPos();
    Vec2 reach = Helper::Angle2Vec(degrees) * kAimReach;
    while (!mScene->board().bound().Contains(origin + reach) && glm::length(reach) > 1) reach /= 2.f;
    return origin + reach;
}

void HeadlessBattle::Aim(float degrees) {
    Touch(TouchPhase::Began, AimPoint(degrees));
}

void HeadlessBattle::Shoot(float degrees) {
    Aim(degrees);
    Touch(TouchPhase::Ended, AimPoint(degrees));
}

bool HeadlessBattle::Settle(double seconds) {
    // The state is tested before the clock, so a battle that is already aiming succeeds without a
    // frame.
    for (const double deadline = Time::Now() + seconds; !IsAiming() && !IsWon(); Frames(1)) {
        if (Time::Now() >= deadline) return false;
    }
    return true;
}

bool HeadlessBattle::IsAiming() const {
    const IState* state = mScene->sm().curState();
    // Matches the exact type, so a state derived from AimState does not count, though
    // State<AimState>() would return it.
    return state && typeid(*state) == typeid(AimState);
}

int HeadlessBattle::Count(UIEvt evt) const {
    const auto found = mTally.counts.find(evt);
    return found == mTally.counts.end() ? 0 : found->second;
}

}  // namespace vorn
