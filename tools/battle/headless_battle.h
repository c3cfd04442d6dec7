#pragma once
#include <cstdint>
#include <map>

#include "engine/core/input.h"
#include "engine/engine.h"
#include "framework/events/observer.h"
#include "gameplay/game_scene.h"

namespace vorn {

/// The real battle with only the modules that it needs: no window, views, server or SDKs. It is played through
/// touches, as a player would play it. There can be one at a time, and it serves for any number of levels.
class HeadlessBattle {
public:
    /// Throws `std::runtime_error` when the assets are missing.
    explicit HeadlessBattle(uint64_t seed = 1);

    GameScene& scene() const { return *mScene; }

    /// Both run until aiming begins.
    void Start(LevelData level);
    /// False when there is no such level.
    bool Start(int level);

    void Frames(int count, double secondsEach = Engine::kFrameSeconds);
    /// One step of a finger, at a point of the scene, and one frame.
    void Touch(TouchPhase phase, Vec2 point, int finger = 0);
    /// Puts the finger down. 0 is right, 90 up.
    void Aim(float degrees);
    /// Aims and lets go.
    void Shoot(float degrees);
    /// Runs until aiming begins again or the level is won. False when that has not happened in the time given:
    /// balls can be caught for ever among cells that do not break, and `SceneEvt::CoverBullet` then fetches them.
    bool Settle(double seconds = 120);

    /// The current state, if it is a T.
    template <class T>
    T* State() const {
        return dynamic_cast<T*>(mScene->sm().curState());
    }
    bool IsAiming() const;
    bool IsWon() const { return Count(UIEvt::ClearAll) + Count(UIEvt::ClearAllDelay) > 0; }
    bool IsLost() const { return Count(UIEvt::GameOver) > 0; }
    /// How often the views have been told this since the level started.
    int Count(UIEvt evt) const;

private:
    class Tally : public Observer<UIEvt> {
    public:
        void Notify(UIEvt evt) override { ++counts[evt]; }
        void Notify(UIEvt evt, const EvtArgs&) override { ++counts[evt]; }

        std::map<UIEvt, int> counts;
    };

    Vec2 AimPoint(float degrees) const;

    Engine mEngine;
    Tally mTally;
    GameScene* mScene = nullptr;
};

}  // namespace vorn
