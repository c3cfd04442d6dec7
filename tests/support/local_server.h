#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace vorn {

/// The real vorn-server, on a loopback port and a database of its own. It ends with the test.
class LocalServer {
public:
    /// A catalog without activities, so that no coin bank pops up over what is under test.
    static constexpr std::string_view kQuiet = R"({"giftCodes": {}, "activities": []})";

    /// Starts it. `clock` is its time in ms since 1970; `catalog` is the text of a data file to use in place of
    /// config/server.json.
    explicit LocalServer(std::optional<int64_t> clock = {}, std::string_view catalog = {});
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Stays the same through restarts.
    std::string Url() const;
    /// The text of a --config file that takes the game online, to this server.
    std::string GameSettings(std::string_view deviceId = "test-device") const;

    /// Without warning, as a crash would.
    void Kill();
    /// Holds it, as a machine that stalls: connections are still taken, and their requests wait to be read.
    void Stop() const;
    /// Lets a held server go on, with what waited.
    void Continue() const;
    /// Kills it if it runs, and starts it on the same database. Returns once it listens.
    void Restart(std::optional<int64_t> clock = {});

    /// Runs a statement on its database, and returns the first value of the result, or "".
    std::string Sql(const std::string& statement) const;
    /// Makes every token invalid.
    void EndSessions() const { Sql("DELETE FROM sessions"); }

    /// The process while it runs, or 0.
    pid_t Process() const { return mProcess; }

    /// Holds everything that the server writes: its database and "server.log".
    const TempFolder& Folder() const { return mFolder; }

private:
    void ReservePort();

    TempFolder mFolder;
    int mReservation = -1;
    int mPort = 0;
    pid_t mProcess = 0;
};

}  // namespace vorn
