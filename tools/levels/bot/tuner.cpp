#include "levels/bot/tuner.h"

#include <algorithm>
#include <cmath>

#include "levels/bot/model_battle.h"
#include "levels/bot/real_battle.h"
#include "levels/design/curriculum.h"
#include "levels/design/level_rules.h"

namespace vorn::levels {
namespace {

constexpr int kMostAttempts = 4;
constexpr int kEasedPercent = 88;
/// Their stars are measured by a player who has yet to learn to aim, and given more freely.
constexpr int kNewcomerLevels = 10;

uint64_t SeedOf(int level, int game) {
    return Random(static_cast<uint64_t>(level) << 16 | static_cast<uint64_t>(game)).Next();
}

Outcome PlayModel(const LevelData& level, Skill skill, int game) {
    ModelBattle battle(level, SeedOf(level.mLevel, game));
    return Play(battle, skill, SeedOf(level.mLevel, game));
}

int ToUnit(const Draft& draft, double unit) {
    return std::clamp(static_cast<int>(std::lround(unit)), 1, draft.LargestUnit());
}

/// Where a casual player wins every other game: up after a win and down after a loss, in ever smaller steps.
double EvenOddsUnit(const Draft& draft) {
    constexpr int kGames = 24;
    constexpr double kFirstGuessPerBall = 0.3;
    double unit = draft.balls * kFirstGuessPerBall;
    for (int game = 0; game < kGames; ++game) {
        const double step = 1 + 0.9 / (game + 2);
        unit = PlayModel(draft.Build(ToUnit(draft, unit)), Skill::Casual, game).won ? unit * step : unit / step;
    }
    return unit;
}

/// Of ordinary play, lowest first.
std::vector<int> WinningScores(const LevelData& level, int expertScore) {
    constexpr int kGames = 15;
    const Skill skill = level.mLevel <= kNewcomerLevels ? Skill::Random : Skill::Casual;
    std::vector<int> scores{expertScore};
    for (int game = 0; game < kGames; ++game) {
        if (const Outcome outcome = PlayModel(level, skill, game); outcome.won) scores.push_back(outcome.score);
    }
    std::ranges::sort(scores);
    return scores;
}

/// Three stars for the better wins, but never more than the expert has really scored; two for all but the poorest.
Tuning WithStars(int unit, const LevelData& level, int expertScore) {
    // Any closer, and the two marks would overlap on the battle's bar.
    constexpr int kMostSecondStarPercent = 90;
    const auto scores = WinningScores(level, expertScore);
    const bool newcomer = level.mLevel <= kNewcomerLevels;
    const int poor = scores[newcomer ? 0 : scores.size() / 6];
    const int good = scores[newcomer ? scores.size() / 2 : scores.size() * 3 / 4];
    for (int attempt = 1; attempt < kMostAttempts && expertScore < good; ++attempt) {
        const Outcome outcome = PlayReal(level, Skill::Expert, attempt);
        if (outcome.won) expertScore = std::max(expertScore, outcome.score);
    }
    const auto roundDown = [](int score) { return score / kScorePerPlace * kScorePerPlace; };
    const int three = roundDown(std::min(good, expertScore));
    const int two = roundDown(std::min(poor, three * kMostSecondStarPercent / 100));
    return {unit, two, three};
}

}  // namespace

Outcome PlayReal(const LevelData& level, Skill skill, int attempt) {
    RealBattle battle(level, SeedOf(level.mLevel, attempt));
    return Play(battle, skill, SeedOf(level.mLevel, attempt));
}

Proof Prove(const LevelData& level) {
    Proof proof;
    while (!proof.outcome.won && proof.attempts < kMostAttempts) {
        proof.outcome = PlayReal(level, Skill::Expert, proof.attempts++);
    }
    return proof;
}

Tuning Tune(const Draft& draft) {
    int unit =
        draft.hitPoints > 0 ? draft.hitPoints : ToUnit(draft, EvenOddsUnit(draft) * PressureAt(draft.level) / 100);
    for (; unit >= 1; unit = unit * kEasedPercent / 100) {
        const LevelData level = draft.Build(unit);
        if (const Outcome outcome = PlayReal(level, Skill::Expert, 0); outcome.won) {
            return WithStars(unit, level, outcome.score);
        }
    }
    throw std::runtime_error("the bot cannot win it, however soft its bricks");
}

}  // namespace vorn::levels
