#pragma once
#include <any>
#include <string_view>

#include "ui/core/ui_view.h"

namespace vorn {

/// A dialog from which the player can leave the battle.
class BattleExitView : public UIView {
protected:
    /// An override calls this one.
    void OnCreate() override;

    /// Ends the battle of `level`, puts the view `next` in place of all others, and gives an interstitial its turn.
    /// The click is counted after `next` opens, or before when `countFirst`, so that `next` already sees it.
    static void LeaveFor(int level, std::string_view next, std::any param = {}, bool countFirst = false);
};

}  // namespace vorn
