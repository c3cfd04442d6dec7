/*
 * Builds small levels from drawn rows of glyphs and checks that the bot proves, tunes and foresees
 * them correctly. The same LevelData goes to a real battle and to the model, whose boards must
 * agree after one equal shot. The last test checks the workers by themselves.
 */
#include <gmock/gmock.h>

#include "levels/bot/model_battle.h"
#include "levels/bot/real_battle.h"
#include "levels/bot/tuner.h"
#include "levels/bot/workers.h"

namespace vorn::levels {
namespace {

Draft Drawn(const Sketch& sketch, int balls, int hitPoints, int startRows) {
    return {1, "test", balls, startRows, sketch, std::vector(sketch.size(), 100), hitPoints};
}

TEST(Bot, ALevelThatCannotBeWonIsNotProved) {
    const Proof proof = Prove(Drawn({"444444444", "444444444"}, 1, 200, 2).Build(200));
    EXPECT_FALSE(proof.outcome.won);
    // The shot count is that of a lost battle, and one lost attempt is not enough to give a level
    // up.
    EXPECT_EQ(proof.outcome.shots, 8);
    EXPECT_GT(proof.attempts, 1);
}

TEST(Bot, TuningEasesALevelUntilItIsWon) {
    const Draft draft = Drawn({"1.1.1.1.1"}, 2, 90, 1);
    const Tuning tuning = Tune(draft);
    EXPECT_LT(tuning.unit, 90);
    EXPECT_EQ(Prove(draft.Build(tuning.unit)).attempts, 1);
}

TEST(Bot, TheModelForeseesAPlainShot) {
    const LevelData level = Drawn({"I...2...D", "444444444", "....*....", "....-....", "....%...."}, 12, 5, 4).Build(5);
    RealBattle real(level, 1);
    ModelBattle model(level, 1);
    real.Shoot(90);
    model.Shoot(90);
    const auto standing = [](const BoardModel& board) {
        std::vector<std::array<int, 3>> cells;
        for (const auto& row : board.cells) {
            for (const BlockData& cell : row)
                cells.push_back({cell.mHp, cell.mIceValue, cell.mBlockType == BlockType::Door && cell.bOpen});
        }
        return cells;
    };
    EXPECT_EQ(standing(model.Look()), standing(real.Look()));
    // Both battles begin with 12 balls, so this shot must win two more.
    EXPECT_EQ(real.Look().balls, 14);
    EXPECT_EQ(model.Look().balls, 14);
    // Only the distance from the middle is compared, within 5, so the sides may differ.
    EXPECT_NEAR(std::abs(model.Look().launchX), std::abs(real.Look().launchX), 5);
}

TEST(Bot, WorkersAnswerInOrderAndTheirFailureIsNoticed) {
    const std::vector levels{3, 1, 2, 5};
    EXPECT_THAT(Workers(3).Map("squared", levels, [](int level) { return level * level; }),
                testing::ElementsAre(9, 1, 4, 25));
    const auto dieAtTwo = [](int level) {
        // Leaving with success tests that a missing answer counts as failure whatever the exit
        // status.
        if (level == 2) std::_Exit(EXIT_SUCCESS);
        return level;
    };
    EXPECT_THROW(Workers(2).Map("tried", levels, dieAtTwo), std::runtime_error);
}

}  // namespace
}  // namespace vorn::levels
