#pragma once
#include "app/game_test.h"
#include "battle/board_text.h"
#include "data/player/global_data.h"
#include "gameplay/battle_status.h"

namespace vorn {

inline const BoardText kLostInOneShot{"11", "22", "33", "44", "55", "66", "77", "88", "99"};

/// A whole game in which battles are played on boards drawn as text. Balls start under column 4.
class BattleGameTest : public GameTest {
protected:
    /// Opens the battle view on that board, as level `number`.
    void Begin(const BoardText& rows, int balls = 1, int number = 1) {
        if (!mDriver) LaunchToHome();
        LevelData level = LevelFromText(rows, balls);
        level.mLevel = number;
        mDriver->Battle(std::move(level));
    }

    /// A whole round.
    void Play(float degrees = 90) {
        mDriver->Shoot(degrees);
        mDriver->Settle();
    }

    static BattleStatus Battle() { return BattleStatus::Current().value(); }

    /// Of the living cells, row by row.
    static std::vector<int> HitPoints() {
        std::vector<int> hitPoints;
        for (const auto& cell : Battle().cells) hitPoints.push_back(cell.hp);
        return hitPoints;
    }

    /// Whether a button whose path ends in `ending` takes taps.
    static bool CanTap(std::string_view ending) {
        return std::ranges::any_of(Driver::Buttons(),
                                   [&](const auto& button) { return button.path.ends_with(ending); });
    }

    static const std::vector<int>& StarsByLevel() { return GlobalData::_GameRecord().starData; }
};

}  // namespace vorn
