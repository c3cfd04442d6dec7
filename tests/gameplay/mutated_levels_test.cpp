/*
 * Feeds randomly altered level texts to the parser and plays whatever it accepts. A text must
 * either be refused with a `DataError` that starts with the file name, or run through up to three
 * shots without an error being logged. One battle serves all the mutants, so each start also has
 * to cope with what the previous level left behind.
 */
#include "battle/headless_battle.h"
#include "data/levels/level_data.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/resources/res_mngr.h"
#include "support/mutator.h"

namespace vorn {
namespace {

/// The text of a shipped level.
std::string LevelText(int level) {
    // A missing level gives an empty text, which the check on the seeds turns into a failure.
    const auto holder = ResMngr::CreateHolder();
    const auto asset = holder->LoadAsset<TextAsset>(fmt::format("LevelDatas/{}", level));
    return asset ? asset->Text() : "";
}

TEST(MutatedLevels, AreRefusedWithTheirPlaceOrPlayedToTheEnd) {
    HeadlessBattle battle;
    std::vector<std::string> seeds;
    for (const int level : {1, 24, 57, 96, 140, 999}) seeds.push_back(LevelText(level));
    ASSERT_THAT(seeds, testing::Not(testing::Contains("")));

    Mutator mutator;
    int refused = 0, played = 0;
    for (int mutation = 0; mutation < Mutator::Count(150); ++mutation) {
        const std::string text = mutator.Mutate(seeds);
        std::optional<LevelData> level;
        try {
            level = LevelData::Parse("mutant.txt", text);
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::StartsWith("mutant.txt")) << text;
            ++refused;
            continue;
        }
        ++played;
        battle.Start(std::move(*level));
        // Shoots at 30, 70 and 110 degrees, stopping early once the battle no longer waits for a
        // shot.
        for (int shot = 0; shot < 3 && battle.IsAiming(); ++shot) {
            battle.Shoot(30.f + 40.f * static_cast<float>(shot));
            if (!battle.Settle(30)) battle.scene().Notify(SceneEvt::CoverBullet);
            battle.Settle(30);
        }
        battle.scene().Notify(SceneEvt::LeaveGame);
        battle.Frames(2);
    }
    RecordProperty("refused", refused);
    RecordProperty("played", played);
    // Both outcomes must occur, or one half of the test would have checked nothing.
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
