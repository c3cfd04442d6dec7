/*
 * Measures progress against goals: achievement counters, star chests and level scores. The
 * counters and stars come from `GlobalData`, the thresholds from the tables. Levels whose row
 * names no scores get thresholds worked out from their cells.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include <ranges>

#include "data/levels/level_data.h"
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"

namespace vorn::CommonTools {
namespace {

// For a level whose row names no scores.
constexpr float kFirstStarShare = 0.25f;
constexpr float kSecondStarShare = 0.75f;
constexpr int kGoalPerCell = 20;

// Empty for a number that is no `AchiType`.
std::optional<int> Counter(AchiType type) {
    switch (type) {
        case AchiType::BrickNum:
            return GlobalData::BrickNum();
        case AchiType::UsePropNum:
            return GlobalData::UsePropNum();
        case AchiType::PassLevelNum:
            // The levels before the current one: a last level without stars is left out, so {3, 2,
            // 0} counts 2.
            return GlobalData::CurrentLevel() - 1;
        case AchiType::BallShootNum:
            return GlobalData::BallShootNum();
        case AchiType::AllStarNum:
            return GlobalData::StarsNum(kMaxStars);
        case AchiType::FirstPassNum:
            return GlobalData::FirstPassNum();
    }
    return std::nullopt;
}

}  // namespace

bool CheckAchiGoal(AchiType achiType, int goalNum, int& curNum) {
    const auto counter = Counter(achiType);
    curNum = counter.value_or(0);
    // An unknown type never counts as reached, not even with a goal of 0.
    return counter && curNum >= goalNum;
}

const Record_StarAward* CurrentStarChest() {
    return TableManager::GetRecord<Record_StarAward>(std::to_string(GlobalData::StarAwardStep()));
}

bool IsStarChestReady() {
    const Record_StarAward* chest = CurrentStarChest();
    // `Dif` is taken off the total first: 25 stars with a `Dif` of 10 reach a `Goal` of 15.
    return chest && GlobalData::Stars() - chest->Dif >= chest->Goal;
}

int StarsOfScore(std::string_view levelId, int curScore, int goalScore) {
    const auto* row = TableManager::GetRecord<Record_Level>(levelId);
    if (!row) return 0;
    const auto share = [&](float part) { return static_cast<int>(static_cast<float>(goalScore) * part); };
    // A score named in the row goes before the computed share. With none named and a goal of 1000,
    // the stars need 250, 750 and 1000, so 800 points earn two.
    const auto earns = [&](int named, int otherwise) { return curScore >= (named > 0 ? named : otherwise) ? 1 : 0; };
    return earns(row->OneStarScore, share(kFirstStarShare)) + earns(row->TwoStarScore, share(kSecondStarShare)) +
           earns(row->ThreeStarScore, goalScore);
}

int GoalScoreOfLevel(const LevelData& level, std::string_view levelId) {
    const auto* row = TableManager::GetRecord<Record_Level>(levelId);
    if (row && row->ThreeStarScore > 0) return row->ThreeStarScore;
    // Summed in 64 bits and capped on return, so large hit points cannot overflow. Two filled
    // cells with 10 and 0 hit points make 20 + 10 + 20 = 50.
    int64_t goal = 0;
    for (const BlockData& cell : std::views::join(level.mBlockDatas)) {
        if (cell.mBlockType != BlockType::None) goal += kGoalPerCell;
        goal += std::max(cell.mHp, 0);
    }
    return static_cast<int>(std::min<int64_t>(goal, std::numeric_limits<int>::max()));
}

// Filled cells without hit points are left out.
int AllHpBrickOfLevel(const LevelData& level) {
    return static_cast<int>(std::ranges::count_if(std::views::join(level.mBlockDatas), [](const BlockData& cell) {
        return cell.mBlockType != BlockType::None && cell.mHp > 0;
    }));
}

}  // namespace vorn::CommonTools
