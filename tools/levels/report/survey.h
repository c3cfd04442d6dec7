#pragma once
#include <array>
#include <string>
#include <vector>

#include "levels/bot/player.h"
#include "levels/bot/shipped_levels.h"

namespace vorn::levels {

/// How one kind of player fared over some games.
struct Tally {
    int games = 0;
    int shotsInWins = 0;
    /// Wins by their stars, from none to three.
    std::array<int, 4> stars{};

    void Add(const ShippedLevel& level, const Outcome& outcome);
    Tally& operator+=(const Tally& other);
    int Wins() const;
    int WinPercent() const { return games > 0 ? 100 * Wins() / games : 0; }
    /// "won 87%, 14.2 shots, stars 5/45/50%".
    std::string Summary() const;
};

/// By `Skill`.
using Tallies = std::array<Tally, 3>;

/// A run of levels, and how each kind of player fared there in the real battle.
struct Stretch {
    int first = 0;
    int last = 0;
    Tallies tallies;
};

/// Plays the level that many times with each kind of player.
Tallies Survey(const ShippedLevel& level, int games);

std::string SurveyTable(const std::vector<Stretch>& stretches);
/// An SVG chart of the shares won.
std::string DifficultyPlot(const std::vector<Stretch>& stretches);

}  // namespace vorn::levels
