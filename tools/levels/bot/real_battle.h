#pragma once
#include "engine/engine.h"
#include "framework/events/event_ids.h"
#include "framework/events/observer.h"
#include "levels/bot/player.h"

namespace vorn::levels {

/// The game's own battle, with the shipped settings, aimed by touch at 60 frames a second, and nothing drawn or heard.
/// Each starts an engine of its own, so that a result does not depend on what was played before; one at a time.
class RealBattle : public Battle, public Trackable {
public:
    /// Throws when the game logs an error, here or during a shot.
    RealBattle(const LevelData& level, uint64_t seed);

    State Now() const override { return mState; }
    BoardModel Look() const override;
    /// Presses the recall button, as a player would, when a shot has gone on for a minute.
    void Shoot(float degrees) override;
    int Score() const override { return mScore; }

private:
    void RunUntilAiming();

    Engine mEngine;
    Observer<UIEvt> mObserver;
    State mState = State::Aiming;
    bool mAiming = false;
    int mScore = 0;
};

}  // namespace vorn::levels
