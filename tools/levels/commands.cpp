/*
 * Carries out the tool's verbs. Most of them load the chosen levels of the built game, spread the
 * play over worker processes, and then gather the results in the parent, in level order. Retuning
 * works on freshly composed drafts instead and saves a table. The economy alternates between
 * playing levels in workers and living through a month in this process, until the month needs no
 * level that is still unplayed.
 */
#include "levels/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/engine.h"
#include "framework/resources/res_mngr.h"
#include "levels/bot/tuner.h"
#include "levels/bot/workers.h"
#include "levels/design/composer.h"
#include "levels/design/curriculum.h"
#include "levels/report/contact_sheet.h"
#include "levels/report/economy.h"
#include "levels/report/survey.h"
#include "pack/files.h"

namespace vorn::levels {
namespace {

/// The levels played for the month at first; more are played when the player gets further.
constexpr int kFirstEconomyLevels = 256;
/// A level that the casual player cannot win in so many games is a fault of the level, not of the economy.
constexpr int kMostEconomyAttempts = 16;

/// The last level of each stretch of the survey.
constexpr int kStretchEnds[] = {10, 30, 105, 300, 600, 1200, 2100, kLevelCount};

/// `work(level)` on each of the built game's levels that the options name.
template <class F>
auto OnShipped(std::string_view what, const Options& options, const std::vector<ShippedLevel>& shipped, F work) {
    // The workers get level numbers, while `shipped` holds only the chosen levels, so the number
    // is turned back into an index: from 10 on in steps of 5, level 20 is at (20 - 10) / 5 = 2.
    // This holds only if `shipped` was loaded from the same options.
    return Workers(options.jobs).Map(what, options.Levels(), [&](int level) {
        return work(shipped[(level - options.first) / options.every]);
    });
}

}  // namespace

// The last level is included only if a step lands on it: 1 to 10 in steps of 4 gives 1, 5 and 9.
// The result is never empty, because a reversed range throws.
std::vector<int> Options::Levels() const {
    if (first > last) throw std::invalid_argument("the first level comes after the last");
    std::vector<int> levels;
    for (int level = first; level <= last; level += every) levels.push_back(level);
    return levels;
}

bool Verify(const Options& options) {
    const auto shipped = LoadShippedLevels(options.Levels());
    const auto proofs =
        OnShipped("played", options, shipped, [](const ShippedLevel& level) { return Prove(level.data); });
    Tally tally;
    std::vector<int> shots;
    for (size_t i = 0; i < shipped.size(); ++i) {
        const Outcome& outcome = proofs[i].outcome;
        tally.Add(shipped[i], outcome);
        shots.push_back(outcome.shots);
        // A failed level is printed and the loop goes on, so one run names all of them.
        if (!outcome.won || shipped[i].StarsOf(outcome.score) == 0) {
            fmt::print("level {}: {}\n", shipped[i].data.mLevel, outcome.won ? "won without a star" : "not won");
        }
    }
    // minmax needs at least one element, which the check in Levels() provides.
    const auto [fewest, most] = std::ranges::minmax(shots);
    const auto retried = std::ranges::count_if(proofs, [](const Proof& proof) { return proof.attempts > 1; });
    fmt::print("{} of {} levels won, in {} to {} shots; {} took more than one attempt\n{}\n", tally.Wins(), tally.games,
               fewest, most, retried, tally.Summary());
    return tally.Wins() == tally.games && tally.stars[0] == 0;
}

void Retune(const Options& options) {
    const auto recipes = options.assets / "levels";
    const auto drafts = ComposeLevels(Recipes::Load(recipes));
    const auto levels = options.Levels();
    // A run over as many levels as there are drafts starts an empty table with the fingerprint of
    // these drafts. A smaller run loads the saved table and replaces only its own entries.
    const bool whole = levels.size() == drafts.size();
    TuningTable table =
        whole ? TuningTable{FingerprintOf(drafts), std::vector<Tuning>(kLevelCount)} : TuningTable::Load(recipes);
    // Levels count from 1 and drafts from 0. The drafts are composed before the workers fork, so
    // each child already has them.
    const auto tunings = Workers(options.jobs).Map("tuned", levels, [&](int level) { return Tune(drafts[level - 1]); });
    for (size_t i = 0; i < levels.size(); ++i) table.levels[levels[i] - 1] = tunings[i];
    table.Save(recipes);
    fmt::print("wrote {}; build again to ship it\n", TuningTable::FileIn(recipes).string());
}

void RunSurvey(const Options& options) {
    const auto shipped = LoadShippedLevels(options.Levels());
    const auto stretchOf = [&](int level) {
        // A stretch is known by its last level, the first end that is not below the level: 10
        // gives 10, 11 gives 30, and 31 gives 105.
        return options.eachLevel ? level : *std::ranges::lower_bound(kStretchEnds, level);
    };
    std::map<int, int> levelsIn;
    for (const int level : options.Levels()) ++levelsIn[stretchOf(level)];
    const auto results = OnShipped("played", options, shipped, [&](const ShippedLevel& level) {
        const int sharing = levelsIn[stretchOf(level.data.mLevel)];
        // Rounded up, so that a stretch never falls short of the games asked for: 100 games over
        // 30 levels make 4 for each level, 120 in all.
        return Survey(level, (options.games + sharing - 1) / sharing);
    });
    std::vector<Stretch> stretches;
    for (size_t i = 0; i < shipped.size(); ++i) {
        const int level = shipped[i].data.mLevel;
        // Levels come in ascending order, so those of one stretch are neighbours, and comparing
        // with the latest stretch is enough.
        if (stretches.empty() || stretchOf(level) != stretchOf(stretches.back().first)) stretches.push_back({level});
        stretches.back().last = level;
        for (size_t skill = 0; skill < results[i].size(); ++skill) stretches.back().tallies[skill] += results[i][skill];
    }
    fmt::print("{}", SurveyTable(stretches));
    if (!options.output.empty()) pack::WriteFile(options.output, DifficultyPlot(stretches));
}

/// The casual player's games at the levels, each until it wins.
class AttemptBook {
public:
    explicit AttemptBook(unsigned jobs) : mJobs(jobs) {}

    /// Plays the levels up to `last` that are not played yet.
    void PlayUpTo(int last) {
        // The book has no gaps: entry `level - 1` exists for every level up to Played(), and new
        // play starts right after it.
        const int first = static_cast<int>(mGames.size()) + 1;
        if (last < first) return;
        std::vector<int> levels(static_cast<size_t>(last - first + 1));
        std::iota(levels.begin(), levels.end(), first);
        const auto shipped = LoadShippedLevels(levels);
        mGames.resize(static_cast<size_t>(last));
        // Each round plays only the levels lost in the round before, so a level's games are stored
        // in order of attempt. One lost twice and then won has three entries, the last with a
        // star.
        for (int attempt = 0; !levels.empty(); ++attempt) {
            // Reached only while some level is still lost, after rounds 0 to 15 have been played.
            if (attempt == kMostEconomyAttempts) {
                throw std::runtime_error(
                    fmt::format("the casual player lost level {} {} times", levels.front(), kMostEconomyAttempts));
            }
            const auto games =
                Workers(mJobs).Map(fmt::format("played, attempt {}", attempt + 1), levels,
                                   [&](int level) { return PlayAttempt(shipped[level - first], attempt); });
            std::vector<int> lost;
            for (size_t i = 0; i < levels.size(); ++i) {
                mGames[levels[i] - 1].push_back(games[i]);
                if (games[i].stars == 0) lost.push_back(levels[i]);  // a win without a star is played again
            }
            levels = std::move(lost);
        }
    }

    int Played() const { return static_cast<int>(mGames.size()); }

    // Null stands both for a level not played yet and for an attempt after the one that won.
    const Attempt* Find(int level, int attempt) const {
        if (level < 1 || level > Played()) return nullptr;
        const auto& games = mGames[level - 1];
        return attempt < std::ssize(games) ? &games[attempt] : nullptr;
    }

private:
    unsigned mJobs;
    std::vector<std::vector<Attempt>> mGames;
};

// Starts the month afresh each time the book proves too short, since a month with an unplayed
// level is not reported. The book doubles each time, from 256 to 512, 1024 and 2048 levels, and
// then ends at 3000.
void RunEconomy(const Options& options) {
    AttemptBook book(options.jobs);
    book.PlayUpTo(kFirstEconomyLevels);
    for (;;) {
        Month month;
        std::string report;
        {
            // The engine lives only in this block, so it is gone before PlayUpTo forks workers
            // that run games of their own. The month and its report are declared outside because
            // they must outlast it.
            const Engine engine;
            if (!ResMngr::Instance().Init() || !TableManager::Instance().Init()) {
                throw std::runtime_error("the game's assets cannot be read");
            }
            GlobalData::LoadData();
            month = LiveMonth(options.habits, [&](int level, int attempt) { return book.Find(level, attempt); });
            if (!month.unplayedLevel) report = MonthReport(options.habits, month);
        }
        if (!month.unplayedLevel) return fmt::print("{}", report);
        // With all levels in the book, another round could add nothing and the loop would never
        // end.
        if (book.Played() == kLevelCount) throw std::runtime_error("the player has won every level");
        book.PlayUpTo(std::min(2 * book.Played(), kLevelCount));
    }
}

void DrawSheet(const Options& options) {
    std::vector<LevelData> levels;
    // The loaded list is a temporary that lives until the loop ends, so its level data can be
    // moved out.
    for (ShippedLevel& level : LoadShippedLevels(options.Levels())) levels.push_back(std::move(level.data));
    pack::WriteFile(options.output, ContactSheet(levels, options.assets / "art/sprites/cells"));
}

}  // namespace vorn::levels
