/*
 * Checks that settings overlaid from JSON files add up in the one shared GameConfig, that a bad
 * setting is refused with its name, and that the angle helpers keep their direction and range.
 */
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using ConfigTest = EngineTest;

TEST_F(ConfigTest, AFileOverlaysOnlyItsOwnKeys) {
    const TempFolder folder;
    GameConfig& config = GameConfig::Instance();
    config.Overlay(folder.Write("a.json", R"({"bulletSpeed": 3, "QaGameUrl": "qa", "PublishGameUrl": "live"})"));
    config.Overlay(folder.Write("b.json", R"({"BUseQaUrl": true})"));
    EXPECT_EQ(config.bulletSpeed, 3);
    EXPECT_EQ(config._baseGameUrl(), "qa");
    // BUseQaUrl stays true from b.json, so with both flags set the publish address wins.
    config.Overlay(folder.Write("c.json", R"({"BUsePublishUrl": true})"));
    EXPECT_EQ(config._baseGameUrl(), "live");
}

TEST_F(ConfigTest, ABadSettingIsNamed) {
    const TempFolder folder;
    // Each message is only a fragment of what is thrown. The last text is broken JSON, so the file
    // is named instead of a key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bulletSped": 1})", "bulletSped: unknown key"},
        {R"({"bulletSpeed": 0})", "bulletSpeed: expected a number from"},
        {R"({"developer": 1})", "developer: expected true or false"},
        {R"({"country": "Germany"})", "country: expected two letters"},
        {R"({"country": )", "bad.json: parse error"},
    };
    for (const auto& [text, message] : cases) {
        const auto file = folder.Write("bad.json", text);
        EXPECT_THAT([&] { GameConfig::Instance().Overlay(file); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST(HelperTest, AnglesRunCounterClockwiseBelow360) {
    EXPECT_NEAR(Helper::Vec2Angle({0, -1}), 270, 1e-3);
    // Measured from the first vector to the second: from up to right is 90 clockwise, hence 270.
    EXPECT_NEAR(Helper::Vec2Angle({0, 1}, {1, 0}), 270, 1e-3);
    // Adding 360 to so small a negative angle rounds to exactly 360 in float, which the range
    // excludes.
    EXPECT_LT(Helper::Vec2Angle({1, -1e-9f}), 360);
    EXPECT_LT(glm::distance(Helper::RotVec2(90, {2, 1}), Vec2(-1, 2)), 1e-5);
}

}  // namespace
}  // namespace vorn
