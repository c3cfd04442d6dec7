/*
 * Reads the command line, runs the packer once and turns the outcome into an exit status: 0 for
 * success or a request for help, 2 for bad options, 1 for any standard exception from packing,
 * whose message goes to the error stream.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/packer.h"

int main(int argc, char** argv) try {
    constexpr int kBadOption = 2;

    vorn::pack::PackOptions options;
    CLI::App app("Turns the game's asset sources into the archives that it loads.", "vorn-pack");
    app.add_option("--assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--generated", options.generated, "A folder of finished files, laid out as resource paths");
    app.add_option("--output", options.output, "Where AssetBundle/ and Resources/ go")->required();
    app.add_option("--cache", options.cache, "Where rendered pictures are kept between runs")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a `ParseError`, but the library's exit code for it is 0.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadOption;
    }
    vorn::pack::Pack(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
