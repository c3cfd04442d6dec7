#include "app/monkey.h"
#include "app/game_test.h"
#include "support/env_setting.h"
#include "support/local_server.h"

namespace vorn {
namespace {

/// The monkey on every screen. VORN_MONKEY_SEED and VORN_MONKEY_FRAMES make another or a longer run of it.
class MonkeyTest : public GameTest {
protected:
    void Romp(std::string_view settings) {
        const auto seed = static_cast<uint64_t>(EnvSetting("VORN_MONKEY_SEED", 1));
        const std::filesystem::path config = mFolder.Write("settings.json", settings);
        Monkey monkey(seed, [&]() -> Driver& {
            mDriver.reset();
            return mDriver.emplace(
                LaunchOptions{.config = {config}, .profile = mFolder.Path() / "profile", .seed = seed});
        });
        monkey.Play(EnvSetting("VORN_MONKEY_FRAMES", 12'000));
        RecordProperty("frames", std::to_string(monkey.Frames()));
        RecordProperty("restarts", monkey.Restarts());
        RecordProperty("views", testing::PrintToString(monkey.ViewsSeen()));
        EXPECT_THAT(monkey.Faults(), testing::IsEmpty());
        TakeErrors();
    }
};

TEST_F(MonkeyTest, OfflineEveryScreenHasAWayOutAndNothingGoesNegative) {
    // Where consent is asked for, so that its screens are met too.
    Romp(R"({"country": "FR"})");
}

TEST_F(MonkeyTest, OnlineEveryScreenHasAWayOutAndNothingGoesNegative) {
    const LocalServer server;
    Romp(server.GameSettings());
}

}  // namespace
}  // namespace vorn
