/*
 * Covers the text commands that steer the game, the notice shown over it, and launches that go
 * wrong. Command tests send lines to `Execute` and compare the JSON answers, above all that of
 * `state`, which serves as a picture of the whole game before and after. The launch tests do
 * without the fixture and make their own driver, so they can look at exit codes and logged errors
 * directly.
 */
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_test.h"
#include "drive/commands.h"
#include "engine/core/device.h"
#include "engine/core/fields.h"
#include "engine/core/notice.h"
#include "support/nested_texts.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DriverCommands : public GameTest {
protected:
    Json Ask(std::string_view line) { return Json::parse(Execute(*mDriver, line)); }

    // Every line must be answered with exactly the plain success text, so an unexpected failure is
    // reported with the command that caused it.
    Json StateAfter(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) EXPECT_EQ(Execute(*mDriver, line), R"({"ok":true})") << line;
        return Ask("state");
    }
};

TEST_F(DriverCommands, TheSameCommandsGiveTheSameAnswers) {
    std::vector<Json> states;
    for (int run = 0; run < 2; ++run) {
        // The game has to be closed before its profile is deleted; the next run then starts from
        // nothing, as the first did.
        Quit();
        std::filesystem::remove_all(mFolder.Path() / "profile");
        Launch();
        // The clock is set first so that nothing in the answers depends on the real time. The
        // first shot is played out, which makes round 1, and the second is still under way after
        // 50 frames, hence `ShootState`.
        states.push_back(StateAfter({"clock 1800000000000", "wait UIMainPanel", "pass 40", "grant 1001:70", "battle 41",
                                     "shoot 61.5", "settle", "shoot 170", "frames 50"}));
    }
    EXPECT_EQ(states[0], states[1]);
    EXPECT_EQ(states[0]["views"], Json::array({"UIBattlePanel"}));
    EXPECT_EQ(states[0]["battle"]["state"], "ShootState");
    EXPECT_EQ(states[0]["battle"]["round"], 1);
    // One entry for each of the 40 levels passed; level 41 is unfinished and adds none.
    EXPECT_EQ(states[0]["record"]["starData"].size(), 40u);
}

TEST_F(DriverCommands, ABadLineIsAnsweredAndChangesNothing) {
    LaunchToHome();
    const Json before = Ask("state");
    const std::string broken = "battle " + mFolder.Write("level.json", R"({"mLevel": "one"})").string();
    // These run on the home page, which is why a shot finds no battle and typing finds no input.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", "incomplete"},
        {"dance", "unknown command"},
        {"frames -1", "expected a number"},
        {"down 1", "incomplete"},
        {"tap Nothing", "no button"},
        {"type x", "no input"},
        {"shoot 90", "no battle"},
        {"grant 1001", "1001"},
        {"battle 3001", "expected a number"},
        {broken, "level.json"},
        {"battle /no/file", "cannot be read"},
        // Each refused before anything is read: one would be read without end, one never answers, and one is huge.
        {"battle /dev/zero", "/dev/zero: is no regular file"},
        {"battle " + mFolder.Fifo("pipe.json").string(), "pipe.json: is no regular file"},
        {"battle " + mFolder.Sparse("huge.json", uintmax_t{3} << 30).string(), "huge.json: is larger than 1 MiB"},
        {"battle " + mFolder.Write("empty.json", "").string(), "empty.json: is empty"},
        {"screenshot " + mFolder.Fifo("shot.png").string(), "shot.png: is no regular file"},
    };
    for (const std::string& text : DeeplyNestedObjects()) {
        // The list grows with each text, so its size gives every file a name of its own:
        // deep16.json after the 16 cases above, then deep17.json.
        const std::string name = fmt::format("deep{}.json", cases.size());
        cases.emplace_back("battle " + mFolder.Write(name, text).string(), name + ": nested too deeply");
    }
    for (const auto& [line, message] : cases) {
        const Json answer = Ask(line);
        // Some lines are long paths, so failures quote only the first 80 characters.
        const std::string shown = line.substr(0, 80);
        EXPECT_EQ(answer["ok"], false) << shown;
        // A missing error member reads as empty text, which fails the match instead of throwing.
        EXPECT_THAT(answer.value("error", ""), HasSubstr(message)) << shown;
    }
    // Compared once after all the lines, so a change made by any of them shows here.
    EXPECT_EQ(Ask("state"), before);
}

TEST_F(DriverCommands, ANoticeStandsOverTheGameUntilItIsTapped) {
    LaunchToHome();
    Notices::Instance().Post("Mind the gap.");
    mDriver->Frames(1);
    EXPECT_THAT(Driver::Labels(), Contains("Mind the gap."));
    // The first tap only dismisses the notice and must not reach the button beneath; the second
    // one does.
    Tap("PlayButton");
    EXPECT_EQ(TopView(), "UIMainPanel");
    Tap("PlayButton");
    EXPECT_EQ(TopView(), "UILevelReviewPanel");
}

TEST(Launching, SettingsNestedTooDeeplyAreOneLineAndExitCodeTwo) {
    const TempFolder folder;
    for (const std::string& text : DeeplyNestedObjects()) {
        const std::string settings = folder.Write("deep.json", text).string();
        std::string arguments[] = {"vorn-drive", "--config", settings, "--profile", folder.Path() / "profile"};
        std::array<char*, std::size(arguments)> argv{};
        // `argv` points into the strings of `arguments`, which must therefore stay alive and
        // unchanged during the run.
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

        bool ran = false;
        testing::internal::CaptureStderr();
        const int code =
            RunProgram(Program::Driver, static_cast<int>(argv.size()), argv.data(), [&](const LaunchOptions& options) {
                Driver driver(options);
                // Reached only once the driver has been made, so `ran` tells whether the launch
                // got past the settings.
                ran = true;
            });
        // The whole output is compared, so a second line would fail too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "vorn-drive: " + settings + ": nested too deeply\n");
        EXPECT_EQ(code, 2);
        EXPECT_FALSE(ran);
    }
}

TEST(Launching, WithoutTheManifestThePlayerIsTold) {
    const TempFolder data;
    const std::filesystem::path settings = Device::Instance().dataFolder / "game.json";
    // Only the settings are copied, which leaves the data folder without the manifest. The path
    // was taken before `dataFolder` is changed below.
    std::filesystem::copy(settings, data.Path());
    Device::Instance().dataFolder = data.Path();

    // Declared after `data`, so the game is closed before its folder is removed.
    Driver driver({});
    driver.Frames(10);
    EXPECT_THAT(Log::Errors(), Contains(HasSubstr("Init bundle manifest.asset failed.")));
    EXPECT_THAT(Driver::Labels(), Contains(HasSubstr("missing or damaged")));
}

}  // namespace
}  // namespace vorn
