#include "levels/bot/player.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vorn::levels {
namespace {

constexpr float kLowestAngle = 8;
constexpr float kHighestAngle = 172;
constexpr int kCasualLooks = 5;
constexpr float kCasualWobble = 1.5f;
constexpr int kExpertLooks = 72;
/// A nailed door that is never broken would let a level go on for ever.
constexpr int kMostShots = 60;

/// What a hit point left standing on each row costs. One on the last but one loses the level.
constexpr std::array<float, BoardModel::kRows> kDanger{1, 1, 1.1f, 1.3f, 1.6f, 2.2f, 3.2f, 5.5f, 12, 200, 200};
/// In hit points: the worth of a cell's being there at all, and of one more ball.
constexpr float kCellCost = 6;
constexpr float kBallWorth = 25;

/// How bad things look after a shot.
float CostOf(BoardModel board, float degrees, Random& random) {
    board.Shoot(degrees, random);
    float cost = -kBallWorth * static_cast<float>(board.balls);
    for (int row = 0; row < BoardModel::kRows; ++row) {
        for (const BlockData& cell : board.cells[row]) {
            if (cell.mHp > 0) cost += (static_cast<float>(cell.mHp) + kCellCost) * kDanger[row];
        }
    }
    return cost;
}

float AimCasually(const BoardModel& board, Random& random) {
    std::array<std::pair<float, float>, kCasualLooks> looks;
    for (auto& [cost, degrees] : looks) {
        degrees = random.Range(kLowestAngle, kHighestAngle);
        cost = CostOf(board, degrees, random);
    }
    return std::ranges::min(looks).second + random.Range(-kCasualWobble, kCasualWobble);
}

float AimExpertly(const BoardModel& board, Random& random) {
    constexpr float kStep = (kHighestAngle - kLowestAngle) / kExpertLooks;
    constexpr size_t kShortList = 6;
    constexpr float kNudge = 0.3f;
    std::array<std::pair<float, float>, kExpertLooks> looks;
    float next = kLowestAngle + random.Range(0, kStep);
    for (auto& [cost, degrees] : looks) {
        degrees = std::exchange(next, next + kStep);
        cost = CostOf(board, degrees, random);
    }
    // The model is not exact, so a shot counts only if it is still good when it goes slightly wrong.
    std::ranges::sort(looks);
    const auto best = std::span(looks).first<kShortList>();
    for (auto& [cost, degrees] : best) {
        for (const float nudge : {-kNudge, kNudge}) cost += CostOf(board, degrees + nudge, random);
    }
    return std::ranges::min(best).second;
}

float Aim(const Battle& battle, Skill skill, Random& random) {
    if (skill == Skill::Random) return random.Range(kLowestAngle, kHighestAngle);
    return skill == Skill::Casual ? AimCasually(battle.Look(), random) : AimExpertly(battle.Look(), random);
}

}  // namespace

Outcome Play(Battle& battle, Skill skill, uint64_t seed) {
    Random random(seed);
    int shots = 0;
    for (; battle.Now() == Battle::State::Aiming && shots < kMostShots; ++shots)
        battle.Shoot(Aim(battle, skill, random));
    return {battle.Now() == Battle::State::Won, shots, battle.Score()};
}

}  // namespace vorn::levels
