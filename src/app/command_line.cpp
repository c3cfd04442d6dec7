/*
 * Turns the command line into `LaunchOptions`, hands them to `run`, and maps what is thrown to an
 * exit code. `AddOptions` ties the options to fields of that object, which are filled during the
 * parse. Bad values are refused by validators or by a thrown `CLI::ValidationError`, and failures
 * are reported through the one lambda `fail`.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/window/message_box.h"

namespace vorn {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadInput = 2;

std::filesystem::path DefaultProfile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as it would make the profile depend on the working
    // directory.
    if (data && *data == '/') return std::filesystem::path(data) / "vorn";
    const char* home = std::getenv("HOME");
    // Though thrown after the parse, this is a `CLI::ParseError` too, and so ends in the code for
    // bad input.
    if (!home) throw CLI::ValidationError("--profile", "needed when HOME is not set");
    return std::filesystem::path(home) / ".local/share/vorn";
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLeast = 90;
    constexpr int kMost = 8192;
    glm::ivec2 size{0};
    char rest = 0;
    // `%c` matches only if something follows the height, so a result of 2 means two numbers and
    // nothing more: "640x360" gives 2, "640x360p" gives 3 and "640" gives 1. The limit of five
    // digits keeps a long number from overflowing an `int`.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < kLeast ||
        std::max(size.x, size.y) > kMost) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kLeast, kMost));
    }
    return size;
}

/// An empty name would stand for no file at all, and for the profile the default one.
CLI::Validator Named(const char* what) {
    // For a validator, an empty text means that the value is accepted; any other text is the
    // complaint.
    return {[what](const std::string& name) { return name.empty() ? fmt::format("needs the name of a {}", what) : ""; },
            ""};
}

/// A profile is a folder, made when it is missing; a file in its place could hold no progress.
CLI::Validator NoFile() {
    return {[](const std::string& name) {
                std::error_code unknown;
                // A missing folder has the status `not_found` and passes. The overload with an
                // error code keeps a failed lookup from throwing.
                const auto status = std::filesystem::status(name, unknown);
                return std::filesystem::exists(status) && !std::filesystem::is_directory(status)
                           ? std::string("is a file, not a folder")
                           : std::string();
            },
            ""};
}

void AddOptions(CLI::App& app, Program program, LaunchOptions& options) {
    // Has to come first, as it holds only for options added later. It lets a repeated option
    // replace the earlier one: `--size 800x600 --size 640x360` gives 640x360.
    app.option_defaults()->take_last();
    // Each `--config` takes exactly one file, so that it does not swallow the arguments after it,
    // and repeats are collected in their order.
    app.add_option("--config", options.config, "Settings to lay over the defaults; may be repeated")
        ->type_name("FILE")
        ->allow_extra_args(false)
        ->take_all()
        ->check(Named("file"));
    app.add_option("--profile", options.profile, "Where progress and the log are kept")
        ->type_name("DIR")
        ->check(Named("folder"))
        ->check(NoFile());
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The picture in pixels")
        ->type_name("WxH");
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Seeds everything random")->type_name("N");
        return;
    }
    // The window has no `--seed`, so each run draws a new one.
    options.seed = std::random_device()();
    // Static, because the callback below reads the map during the parse, after this function has
    // returned. Its `at` finds the name, since the check against the same map comes first.
    static const std::map<std::string, StartScene> kScenes{
        {"game", StartScene::Game}, {"brick-test", StartScene::BrickTest}, {"res-test", StartScene::ResTest}};
    app.add_option_function<std::string>(
           "--scene", [&options](const std::string& name) { options.scene = kScenes.at(name); }, "What to start")
        ->check(CLI::IsMember(kScenes));
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run) {
    CLI::App app(program == Program::Window ? "Vorn, a ball-shooting brick-breaker"
                                            : "Vorn without a window: one command a line in, one line of JSON out",
                 program == Program::Window ? "vorn" : "vorn-drive");
    bool isParsed = false;
    const auto fail = [&](const std::exception& failure, int code) {
        // Whatever it quotes, the line stays one that a terminal can show.
        constexpr size_t kLongestMessage = 1000;
        const std::string message = Shortened(failure.what(), kLongestMessage);
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), message.c_str());
        // Started from a menu, the window has no terminal; a bad option, though, comes from one.
        if (program == Program::Window && isParsed) ShowFailureBox("Vorn", "Vorn cannot start.\n\n" + message);
        return code;
    };
    try {
        LaunchOptions options;
        AddOptions(app, program, options);
        app.parse(argc, argv);
        isParsed = true;
        // Empty only if the option was not given, as `Named` refuses an empty name.
        if (options.profile.empty()) options.profile = DefaultProfile();
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        // `CLI::Success`, which `--help` raises, is itself a `CLI::ParseError`; caught any later,
        // a request for help would be reported as a bad option.
        return app.exit(help);
    } catch (const CLI::ParseError& failure) {
        return fail(failure, kExitBadInput);
    } catch (const LaunchError& failure) {
        // Caught ahead of its base `std::exception`, which would give the code 1 for an unusable
        // setting or profile.
        return fail(failure, kExitBadInput);
    } catch (const std::exception& failure) {
        return fail(failure, kExitFailure);
    }
}

}  // namespace vorn
