#pragma once
#include "levels/bot/player.h"
#include "levels/design/tuning.h"

namespace vorn::levels {

/// One game of the real battle. The same arguments give the same outcome.
Outcome PlayReal(const LevelData& level, Skill skill, int attempt);

struct Proof {
    Outcome outcome;
    int attempts = 0;
};

/// Lets the expert try the real battle until it wins, a few times at most.
Proof Prove(const LevelData& level);

/// Sets a level's hit points by a casual player's games on the model, eases them until the expert wins the real
/// battle at its first attempt, and takes the star scores from both. Throws when no easing helps.
Tuning Tune(const Draft& draft);

}  // namespace vorn::levels
