/*
 * Reads levels and their table rows from the game's assets, under an engine that lives as long as
 * the load.
 */
#include "levels/bot/shipped_levels.h"

#include <fmt/core.h>

#include "data/levels/level_data_manager.h"
#include "data/tables/table.h"
#include "engine/engine.h"
#include "framework/resources/res_mngr.h"

namespace vorn::levels {

int ShippedLevel::StarsOf(int score) const {
    // Each mark reached adds one: with marks of 100, 200 and 300, a score of 250 gives two stars.
    return (score >= row.OneStarScore) + (score >= row.TwoStarScore) + (score >= row.ThreeStarScore);
}

std::vector<ShippedLevel> LoadShippedLevels(const std::vector<int>& levels) {
    const Engine engine;
    Table_Level table;
    if (!ResMngr::Instance().Init() || !table.Init()) throw std::runtime_error("the game's assets cannot be read");
    std::vector<ShippedLevel> shipped;
    for (const int level : levels) {
        const auto* row = table.GetRecord<Record_Level>(std::to_string(level));
        // A missing row and an unreadable file both end in the throw below.
        auto data = row ? LevelDataManager::ReadLevelFile(row->DataPath) : std::nullopt;
        if (!data) throw std::runtime_error(fmt::format("level {} cannot be read", level));
        // The row is copied, since the table goes away on return.
        shipped.push_back({std::move(*data), *row});
    }
    return shipped;
}

}  // namespace vorn::levels
