#pragma once
#include <cstdint>

#include "levels/bot/board_model.h"

namespace vorn::levels {

enum class Skill {
    Random,  ///< shoots anywhere
    Casual,  ///< weighs a few directions, and then aims a little off
    Expert,  ///< weighs them all
};

/// A battle as the bot meets it. It uses no prop and takes nothing back.
class Battle {
public:
    enum class State { Aiming, Won, Lost };

    virtual ~Battle() = default;
    virtual State Now() const = 0;
    virtual BoardModel Look() const = 0;
    /// Returns once aiming begins again or the battle is over.
    virtual void Shoot(float degrees) = 0;
    virtual int Score() const = 0;
};

struct Outcome {
    bool won = false;
    int shots = 0;
    int score = 0;
};

/// Plays a battle to its end. The same seed gives the same shots.
Outcome Play(Battle& battle, Skill skill, uint64_t seed);

}  // namespace vorn::levels
