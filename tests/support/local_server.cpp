/*
 * Runs vorn-server as a child process on a reserved loopback port and looks into its database
 * through SQLite. The constructor writes the catalog and reserves the port before the first
 * Restart(), which needs both. Port and folder stay the same for the object's life, so a restarted
 * server has its old address and data. A process id of 0 means that none runs.
 */
#include "support/local_server.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "support/program.h"

namespace vorn {
namespace {

constexpr const char* kDatabase = "server.db";
constexpr const char* kCatalog = "catalog.json";
constexpr const char* kLog = "server.log";

}  // namespace

LocalServer::LocalServer(std::optional<int64_t> clock, std::string_view catalog) {
    if (!catalog.empty()) mFolder.Write(kCatalog, catalog);
    ReservePort();
    Restart(clock);
}

LocalServer::~LocalServer() {
    // The server goes first, so the port stays reserved until nothing uses it.
    Kill();
    close(mReservation);
}

/// A socket that is bound but never listens keeps the port from other tests while the server is down.
void LocalServer::ReservePort() {
    mReservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, so the kernel picks a free one, and getsockname() below reads it
    // back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int yes = 1;
    if (bind(mReservation, generic, size) != 0 || getsockname(mReservation, generic, &size) != 0 ||
        setsockopt(mReservation, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0) {
        throw std::runtime_error("no free loopback port");
    }
    mPort = ntohs(address.sin_port);
}

std::string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", mPort);
}

std::string LocalServer::GameSettings(std::string_view deviceId) const {
    // Doubled braces print as single ones. The device id goes in unescaped, so it must not contain
    // quotes or backslashes.
    return fmt::format(R"({{"bUseAccountBook": true, "baseLoginUrl": "{0}", "baseGameUrl": "{0}", "deviceId": "{1}"}})",
                       Url(), deviceId);
}

void LocalServer::Kill() {
    if (mProcess == 0) return;
    kill(mProcess, SIGKILL);
    // Reaps the process and clears the id in one step, so a second call does nothing.
    waitpid(std::exchange(mProcess, 0), nullptr, 0);
}

void LocalServer::Stop() const {
    if (mProcess != 0) kill(mProcess, SIGSTOP);
}

void LocalServer::Continue() const {
    if (mProcess != 0) kill(mProcess, SIGCONT);
}

void LocalServer::Restart(std::optional<int64_t> clock) {
    Kill();
    const auto& folder = mFolder.Path();
    std::vector<std::string> command = {BuiltProgram("vorn-server"), "--port", std::to_string(mPort), "--db",
                                        folder / kDatabase};
    // The clock is not remembered: a restart without one leaves the option out, even if the
    // constructor was given a time.
    if (clock) command.insert(command.end(), {"--clock", std::to_string(*clock)});
    if (exists(folder / kCatalog)) command.insert(command.end(), {"--data", folder / kCatalog});

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    mProcess = Spawn(std::move(command), pipeEnds[1], folder / kLog);
    // While this end stayed open, read() would wait forever for a server that died without
    // writing.
    close(pipeEnds[1]);
    char first = 0;
    // The server's first byte of output means that it listens; if it ends before that, read()
    // returns 0.
    const bool listens = read(pipeEnds[0], &first, 1) == 1;
    close(pipeEnds[0]);
    if (!listens) {
        // Needed here because the destructor does not run when the constructor throws.
        Kill();
        throw std::runtime_error("vorn-server did not start: " + mFolder.Read(kLog));
    }
}

std::string LocalServer::Sql(const std::string& statement) const {
    constexpr int kBusyMilliseconds = 10'000;
    SQLite::Database database(mFolder.Path() / kDatabase, SQLite::OPEN_READWRITE, kBusyMilliseconds);
    SQLite::Statement query(database, statement);
    // A statement without rows, such as a DELETE, has run by now and gives "".
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

}  // namespace vorn
