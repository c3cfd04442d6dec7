/*
 * The command line of the level tools: it declares one subcommand for each job and binds their
 * options to one shared Options. Parsing fills the options and then runs the callback of the
 * chosen verb, so the work itself happens inside app.parse. The exit code tells a bad option from
 * a job that failed or a check that did not pass.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/commands.h"
#include "levels/design/curriculum.h"
#include "levels/design/level_files.h"

namespace {

using namespace vorn::levels;

constexpr int kBadOption = 2;

// The subcommand belongs to `app`, so the reference returned holds as long as `app` does. The
// options are bound by reference too and must outlive the parsing.
CLI::App& AddVerb(CLI::App& app, const char* name, const char* description, Options& options) {
    CLI::App& verb = *app.add_subcommand(name, description);
    const CLI::Range level(1, kLevelCount);
    verb.add_option("FIRST", options.first, "The first level")->required()->check(level);
    verb.add_option("LAST", options.last, "The last level")->required()->check(level);
    // The range of level numbers serves here as well, since it keeps out a step of 0.
    verb.add_option("--every", options.every, "Take only every n-th level")->check(level);
    return verb;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    bool passed = true;
    CLI::App app("Makes, tunes and proves Vorn's levels.", "vorn-levels");
    // Exactly one verb must be given, which lets several verbs share a field such as `output`.
    // Falling through lets --assets and --jobs also stand after the verb.
    app.require_subcommand(1)->fallthrough();
    // Prints the bare message in place of the library's own text.
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    app.add_option("--assets", options.assets, "The project's assets folder")->capture_default_str();
    app.add_option("--jobs", options.jobs, "Worker processes; one for each core unless given");

    AddVerb(app, "verify", "Let the bot play the built game's levels; fails unless it wins each", options)
        .callback([&] { passed = Verify(options); });
    AddVerb(app, "tune", "Work out hit points and star scores anew, into assets/levels/tuning.txt", options)
        .callback([&] { Retune(options); });

    CLI::App& survey = AddVerb(app, "survey", "Show how a random, a casual and an expert player fare", options);
    survey.add_option("--games", options.games, "The least games behind each figure")->check(CLI::PositiveNumber);
    survey.add_flag("--each", options.eachLevel, "A line for each level");
    survey.add_option("--plot", options.output, "An SVG file to chart the result in");
    survey.callback([&] { RunSurvey(options); });

    CLI::App& sheet = AddVerb(app, "sheet", "Draw the built game's levels side by side", options);
    sheet.add_option("FILE", options.output, "The SVG file to write")->required();
    sheet.callback([&] { DrawSheet(options); });

    CLI::App& economy =
        *app.add_subcommand("economy", "Play a modelled player through some days, by the game's tables");
    // A reference into `options`, so that the callback, which passes `options` on, sees what was
    // parsed.
    Habits& habits = options.habits;
    economy.add_option("--days", habits.days, "Days of play")->capture_default_str()->check(CLI::Range(1, 3650));
    economy.add_option("--sessions", habits.sessions, "Sessions a day")
        ->capture_default_str()
        ->check(CLI::Range(1, 24));
    economy.add_option("--minutes", habits.minutes, "Minutes of a session")
        ->capture_default_str()
        ->check(CLI::Range(1, 600));
    economy.add_option("--videos", habits.videos, "Shop videos watched a day")
        ->capture_default_str()
        ->check(CLI::Range(0, 100));
    economy.add_flag("--double-chests", habits.doubleChests, "Watch a video at each star chest, to double it");
    economy.callback([&] { RunEconomy(options); });

    CLI::App& generate = *app.add_subcommand("generate", "Write the level files and their tables, as the build does");
    generate.add_option("FOLDER", options.output, "Where to")->required();
    // The path is put together when the callback runs, after --assets has been read.
    generate.callback([&] { GenerateLevels(options.assets / "levels", options.output); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, and must not
        // count as a bad option.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadOption;
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
        return kBadOption;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Also what setting the options up may throw.
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
