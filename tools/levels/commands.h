#pragma once
#include <filesystem>
#include <vector>

#include "levels/report/economy.h"

/// The verbs of `vorn-levels`. Each prints its findings, and throws when it cannot do its work.
namespace vorn::levels {

struct Options {
    int first = 1;
    int last = 1;
    /// Takes only every n-th level from `first` on.
    int every = 1;
    /// Worker processes; 0 is one for each core.
    unsigned jobs = 0;
    /// The project's assets folder.
    std::filesystem::path assets = "assets";
    std::filesystem::path output;
    /// For the survey: the least games behind each figure, and whether each level gets a line of its own.
    int games = 100;
    bool eachLevel = false;
    /// For the month of play.
    Habits habits;

    std::vector<int> Levels() const;
};

/// Whether the bot wins each of the built game's levels, and with a star.
bool Verify(const Options& options);
/// Rewrites those levels' entries in the tuning table.
void Retune(const Options& options);
void RunSurvey(const Options& options);
void DrawSheet(const Options& options);
/// Plays a modelled player through some days and tells what it earned and spent.
void RunEconomy(const Options& options);

}  // namespace vorn::levels
