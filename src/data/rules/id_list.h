#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

/// The ids of a text such as "101,102,103"; none for an empty text.
std::vector<std::string> SplitIds(std::string_view list);

}  // namespace vorn
