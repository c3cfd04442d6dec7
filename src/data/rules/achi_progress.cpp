/*
 * Works out an achievement's state from its ordered goal list and the step recorded for the
 * player.
 */
#include "data/rules/achi_progress.h"

#include <algorithm>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/id_list.h"
#include "data/tables/table_manager.h"

namespace vorn {

AchiProgress AchiProgress::Of(const Record_Achi& achievement) {
    const auto goals = SplitIds(achievement.Goals);
    AchiProgress progress;
    if (goals.empty()) return progress;

    if (const AchiItem* item = GlobalData::GetAchiItem(achievement.ID)) {
        const auto last = std::ranges::find(goals, std::to_string(item->step));
        // The recorded step is the id of the last goal claimed. With goals "101,102,103" and step
        // 102, `claimed` is 2 and the next goal is "103".
        if (last != goals.end()) progress.claimed = static_cast<int>(last - goals.begin()) + 1;
    }
    progress.isComplete = progress.claimed == std::ssize(goals);
    // Once all are claimed, `claimed` equals the list's size and would index past its end.
    progress.goal =
        TableManager::GetRecord<Record_AchiGoal>(progress.isComplete ? goals.back() : goals[progress.claimed]);
    if (progress.goal && !progress.isComplete) {
        // Also fills `current`, which therefore stays 0 for a completed achievement.
        progress.canClaim = CommonTools::CheckAchiGoal(progress.goal->Goal, progress.goal->GoalNum, progress.current);
    }
    return progress;
}

}  // namespace vorn
