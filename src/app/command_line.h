#pragma once
#include <functional>

#include "app/launch_options.h"

namespace vorn {

enum class Program { Window, Driver };

/// The frame of a `main`: reads the command line, calls `run`, and gives the exit code. A bad option, setting or
/// profile ends in one line on standard error and the code 2; any other failure in 1.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run);

}  // namespace vorn
