#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorn {

/// One of the build's programs, which stand beside the tests.
std::filesystem::path BuiltProgram(const std::string& name);

/// Starts `command` with its output on `output` and its errors added to `log`. It dies with the test.
pid_t Spawn(std::vector<std::string> command, int output, const std::filesystem::path& log);

/// How a program ended.
struct Ending {
    int code;  ///< -1 when a signal ended it.
    std::string errors;
};

/// Runs `command` to its end, with nothing to read and its output dropped.
Ending RunToEnd(std::vector<std::string> command);

}  // namespace vorn
