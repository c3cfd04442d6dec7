/*
 * Reads and writes the tuning table and fingerprints the drafts it was made for. The text has a
 * heading, the fingerprint and then one entry for each level in order, which Save writes and Load
 * reads back. Load does not compare the fingerprint with anything.
 */
#include "levels/design/tuning.h"

#include <fmt/format.h>

#include <sstream>

#include "levels/design/curriculum.h"
#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::levels {
namespace {

constexpr std::string_view kHeading =
    "// Written by `vorn-levels tune`. A chapter a line; for each level, hit points/two stars/three stars.";

}  // namespace

TuningTable TuningTable::Load(const std::filesystem::path& recipes) {
    std::istringstream text(pack::ReadFile(FileIn(recipes)));
    TuningTable table;
    std::string heading;
    std::getline(text, heading);
    // Read as a single word, so a fingerprint must not be empty or contain spaces.
    text >> table.fingerprint;
    for (int level = 1; level <= kLevelCount; ++level) {
        Tuning& tuning = table.levels.emplace_back();
        char first = 0, second = 0;
        // White space before a number is skipped, so the line breaks between chapters matter only
        // to human readers.
        text >> tuning.unit >> first >> tuning.twoStars >> second >> tuning.threeStars;
        if (!text || first != '/' || second != '/' || tuning.unit < 1) {
            pack::Fail(FileIn(recipes).string(), "level {}: expected an entry such as 12/3400/4100", level);
        }
    }
    return table;
}

void TuningTable::Save(const std::filesystem::path& recipes) const {
    std::string text = fmt::format("{}\n{}\n", kHeading, fingerprint);
    int level = 0;
    for (const Tuning& tuning : levels) {
        text += fmt::format("{}/{}/{}{}", tuning.unit, tuning.twoStars, tuning.threeStars,
                            EndsChapter(++level) ? '\n' : ' ');
    }
    pack::WriteFile(FileIn(recipes), text);
}

std::string FingerprintOf(const std::vector<Draft>& drafts) {
    std::string all;
    for (const Draft& draft : drafts) {
        // The name is left out, so renaming a level keeps its tuning. The pressure stands in for
        // the level's number.
        all += fmt::format("{} {} {} {} {} {}\n", draft.balls, draft.startRows, draft.hitPoints,
                           PressureAt(draft.level), fmt::join(draft.sketch, ""), fmt::join(draft.strength, " "));
    }
    return pack::Fingerprint(all);
}

}  // namespace vorn::levels
