/*
 * Turns the recipes and their tuning into finished level files, an index of names and two tables.
 * GenerateLevels drives it: each draft becomes a LevelData, has to pass FindProblem, and only then
 * is written as JSON and given its table row. The index and the tables are gathered along the way
 * and written last, so a level that breaks a rule stops the run before they are touched.
 */
#include "levels/design/level_files.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levels/design/composer.h"
#include "levels/design/curriculum.h"
#include "levels/design/level_rules.h"
#include "levels/design/tuning.h"
#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::levels {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kChapterEmblems = 14;

std::string CellJson(const BlockData& cell) {
    std::vector<std::string> members;
    const auto number = [&](std::string_view key, int value) {
        if (value != 0) members.push_back(fmt::format("\"{}\":{}", key, value));
    };
    number("mBlockType", static_cast<int>(cell.mBlockType));
    number("mDirType", static_cast<int>(cell.mDirType));
    if (cell.bOpen) members.emplace_back("\"bOpen\":true");
    number("mHp", cell.mHp);
    number("mIceValue", cell.mIceValue);
    number("mBallValue", cell.mBallValue);
    // Doubled braces print as one, so this wraps the members in a single pair; a cell without
    // members comes out as {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

/// Far below what any win scores, even one in which a nailed door kept part of a column from ever entering.
int OneStarScore(const LevelData& level) {
    // Dividing before multiplying rounds half the least winning score down to a multiple of ten:
    // 250 gives 12 * 10 = 120, not 125. A score below 20 would give 0, which is raised to 1.
    return std::max(LeastWinningScore(level) / 20 * 10, 1);
}

Json LevelRow(const LevelData& level, const Tuning& tuning) {
    return {{"ID", std::to_string(level.mLevel)},
            {"DataPath", fmt::format("LevelDatas/{}", level.mLevel)},
            {"OneStarScore", OneStarScore(level)},
            {"TwoStarScore", tuning.twoStars},
            {"ThreeStarScore", tuning.threeStars}};
}

Json ChapterRows() {
    Json rows = Json::array();
    for (int chapter = 0; chapter < kLevelCount / kChapterLength; ++chapter) {
        // Chapters outnumbering the emblems start over with the first: index 13 gets Chapter_14,
        // index 14 gets Chapter_01 again.
        rows.push_back({{"ID", std::to_string(chapter + 1)},
                        {"MinLevel", chapter * kChapterLength + 1},
                        {"MaxLevel", (chapter + 1) * kChapterLength},
                        {"IconFlag", fmt::format("Chapter_{:02}", chapter % kChapterEmblems + 1)}});
    }
    return rows;
}

}  // namespace

std::string LevelJson(const LevelData& level) {
    std::vector<std::string> rows;
    for (const LevelData::Row& row : level.mBlockDatas) {
        std::array<std::string, kColumns> cells;
        std::ranges::transform(row, cells.begin(), CellJson);
        rows.push_back(fmt::format("[{}]", fmt::join(cells, ",")));
    }
    // Written by hand rather than through Json, to put each row of cells on a line of its own.
    return fmt::format("{{\"mLevel\":{},\"mStartRow\":{},\"mStartBallCount\":{},\"mBlockDatas\":[\n{}]}}\n",
                       level.mLevel, level.mStartRow, level.mStartBallCount, fmt::join(rows, ",\n"));
}

void GenerateLevels(const std::filesystem::path& recipes, const std::filesystem::path& output) {
    const auto drafts = ComposeLevels(Recipes::Load(recipes));
    const auto table = TuningTable::Load(recipes);
    nlohmann::ordered_map<std::string, std::string> names;
    Json rows = Json::array();
    for (const Draft& draft : drafts) {
        // Level n sits at index n - 1, so a draft's level must lie from 1 to kLevelCount, the
        // number of entries that Load reads.
        const Tuning& tuning = table.levels[draft.level - 1];
        // A stale table must still build, for the tuner is built with the levels.
        const LevelData level = draft.Build(std::min(tuning.unit, draft.LargestUnit()));
        if (const auto problem = FindProblem(level))
            pack::Fail(recipes.string(), "level {}: {}", draft.level, *problem);
        pack::WriteFile(output / fmt::format("LevelDatas/{}.txt", draft.level), LevelJson(level));
        names.emplace_back(std::to_string(draft.level), draft.name);
        rows.push_back(LevelRow(level, tuning));
    }
    pack::WriteFile(output / "LevelDatas/levelDataInfos.txt", Json(names).dump());
    pack::WriteFile(output / "TableConfige/Table_Level.asset", rows.dump());
    pack::WriteFile(output / "TableConfige/Table_LevelGroup.asset", ChapterRows().dump());
}

}  // namespace vorn::levels
