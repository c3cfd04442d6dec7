#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "server/game_server.h"
#include "server/regular_file.h"

namespace {

constexpr int kBadSetup = 2;

struct Options {
    int port = 8477;
    std::string database = "vorn-server.db";
    std::string data = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/games/vorn/server.json";
    std::optional<int64_t> clock;
};

/// A database has no size limit: it grows with the players, and SQLite reads only the pages that it needs. It keeps
/// files of its own beside it, which must be regular files too.
vorn::server::Store OpenStore(const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        try {
            vorn::server::RequireRegularFile(file + suffix, "database");
        } catch (const std::exception& error) {
            throw std::runtime_error(file + suffix + ": " + error.what());
        }
    }
    try {
        return vorn::server::Store(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

void Serve(const Options& options) {
    const vorn::server::Catalog catalog(options.data);
    vorn::server::Store store = OpenStore(options.database);
    vorn::server::GameServer server(store, catalog, options.clock);
    // Whoever started the server waits for this line.
    fmt::print("listening on {}\n", server.Bind(options.port));
    std::fflush(stdout);
    server.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Vorn's local game server. It listens on the loopback interface only.", "vorn-server");
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    // SQLite takes an empty name for a database that is gone when the server ends, and the accounts with it.
    const CLI::Validator named([](const std::string& name) { return name.empty() ? "needs a file name" : ""; }, "");
    app.add_option("--db", options.database, "The players' accounts")->capture_default_str()->check(named);
    app.add_option("--data", options.data, "Gift codes and activities, in place of the built server.json")
        ->check(named);
    app.add_option("--clock", options.clock, "Starts the server's clock at this time, in ms since 1970");
    std::signal(SIGPIPE, SIG_IGN);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    Serve(options);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorn-server: {}\n", error.what());
    return kBadSetup;
}
