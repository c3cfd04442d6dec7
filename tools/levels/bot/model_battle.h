#pragma once
#include "levels/bot/player.h"

namespace vorn::levels {

/// A whole level played on the model: no proof, but quick enough to be played dozens of times while tuning.
class ModelBattle : public Battle {
public:
    ModelBattle(LevelData level, uint64_t seed);

    State Now() const override;
    BoardModel Look() const override { return mBoard; }
    void Shoot(float degrees) override;
    /// Exact once the level is won; until then it leaves out the hit points of the cells destroyed.
    int Score() const override;

private:
    void Sink(int column);
    void Enter(int column, int boardRow);

    LevelData mLevel;
    Random mRandom;
    BoardModel mBoard;
    /// For each column, the row of the level that enters next.
    std::array<int, LevelData::kColumns> mNextRow{};
    int mRound = 0;
    int mHitPointsEntered = 0;
    int mPlaceScore = 0;
};

}  // namespace vorn::levels
