/*
 * Cuts a text at its commas, keeping the order and any repeated ids.
 */
#include "data/rules/id_list.h"

#include <ranges>

namespace vorn {

std::vector<std::string> SplitIds(std::string_view list) {
    std::vector<std::string> ids;
    for (const auto id : std::views::split(list, ',')) ids.emplace_back(id.begin(), id.end());
    return ids;
}

}  // namespace vorn
