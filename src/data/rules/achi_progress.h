#pragma once

namespace vorn {

struct Record_Achi;
struct Record_AchiGoal;

/// How far the player has come with one achievement.
struct AchiProgress {
    static AchiProgress Of(const Record_Achi& achievement);

    /// A recorded step that is not among the achievement's goals counts as none.
    int claimed = 0;
    bool isComplete = false;
    /// The next goal, or the last one once all are claimed. Null when the goal table lacks it.
    const Record_AchiGoal* goal = nullptr;
    /// The counter that the goal measures.
    int current = 0;
    bool canClaim = false;
};

}  // namespace vorn
