#pragma once
#include <string>
#include <string_view>

namespace vorn {

class Driver;

/// Carries out one line of the driver's language, and gives its answer: one line of JSON, also when it fails.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace vorn
