/*
 * Starts child processes with their standard streams redirected. Spawn() returns at once and
 * leaves the caller to reap the child, while RunToEnd() waits and collects its errors.
 */
#include "support/program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/temp_folder.h"

namespace vorn {

std::filesystem::path BuiltProgram(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

pid_t Spawn(std::vector<std::string> command, int output, const std::filesystem::path& log) {
    // These pointers lead into `command`, which must stay unchanged until execv(), and the list
    // has to end with a null.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves nothing running behind.
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
    execv(arguments[0], arguments.data());
    // Reached only when execv() fails. It skips the exit handlers that the child copied from the
    // test.
    _exit(EXIT_FAILURE);
}

Ending RunToEnd(std::vector<std::string> command) {
    const TempFolder folder;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = Spawn(std::move(command), nowhere, folder.Path() / "errors");
    close(nowhere);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("errors")};
}

}  // namespace vorn
