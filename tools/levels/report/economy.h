#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "levels/bot/shipped_levels.h"

namespace vorn::levels {

/// One game of the modelled player: the casual bot in the real battle, with the game's own counters.
struct Attempt {
    bool won = false;
    int stars = 0;
    int score = 0;
    int shots = 0;
    int bricks = 0;     ///< broken, as the brick achievement counts them
    float seconds = 0;  ///< of game time, from the first aim to the end
};

/// The attempt-th game (from 0) at a level. The same arguments give the same game.
Attempt PlayAttempt(const ShippedLevel& level, int attempt);

/// How the modelled player spends a day.
struct Habits {
    int days = 30;
    int sessions = 3;
    int minutes = 15;           ///< of each session
    int videos = 2;             ///< watched in the shop each day, for coins
    bool doubleChests = false;  ///< watches a video at each star chest, which grants it twice
};

/// What one day brought, and where the player stands at its end.
struct DayOfPlay {
    int day = 0;
    int won = 0;  ///< levels won that day
    int attempts = 0;
    int level = 0;  ///< the level to play next
    int stars = 0;
    int earned = 0;  ///< coins
    int spent = 0;
    int coins = 0;
    int propsGot = 0;
    int propsUsed = 0;
    int propsOwned = 0;  ///< of the five that the battle offers
    int skins = 0;
    double minutes = 0;  ///< played since the start
    std::vector<std::string> news;
};

/// What the goods came from over the whole run.
struct Income {
    int coins = 0;
    int props = 0;
};

struct Month {
    std::vector<DayOfPlay> days;
    std::map<std::string, Income> bySource;
    int boughtProps = 0;
    int coinsForProps = 0;
    /// Set when the player reached a level that has not been played for it yet; the run is then cut short.
    int unplayedLevel = 0;
};

/// The attempt-th game at a level, or null when it has not been played.
using AttemptSource = std::function<const Attempt*(int level, int attempt)>;

/// Lives the habits through, granting and spending by the game's own tables and rules. Needs a running engine with
/// the tables loaded and a new player's record.
Month LiveMonth(const Habits& habits, const AttemptSource& attempts);

/// A line for each day, then the totals and what they come to.
std::string MonthReport(const Habits& habits, const Month& month);

}  // namespace vorn::levels
