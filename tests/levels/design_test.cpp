/*
 * Checks level design from the recipe files to the finished levels. Recipes are composed into
 * drafts, drafts are built into LevelData, and the rules, the JSON form and the tuning table are
 * held against the result. Small hand-drawn sketches cover the refusals, the mirrored boards and
 * the messages for faulty recipes.
 */
#include <gmock/gmock.h>

#include <set>

#include "levels/design/composer.h"
#include "levels/design/curriculum.h"
#include "levels/design/level_files.h"
#include "levels/design/level_rules.h"
#include "levels/design/tuning.h"

namespace vorn::levels {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

LevelData Drawn(const Sketch& sketch, int startRows, int unit = 5) {
    return Draft{.level = 7, .startRows = startRows, .sketch = sketch, .strength = std::vector(sketch.size(), 100)}
        .Build(unit);
}

// Matches a draft when one of its rows holds at least one of the glyphs. The first match in list
// order wins, and 0 means that no draft has any of them.
int FirstLevelWith(const std::vector<Draft>& drafts, std::string_view glyphs) {
    const auto has = [&](const std::string& row) { return row.find_first_of(glyphs) != row.npos; };
    const auto found =
        std::ranges::find_if(drafts, [&](const Draft& draft) { return std::ranges::any_of(draft.sketch, has); });
    return found != drafts.end() ? found->level : 0;
}

TEST(LevelDesign, TheShippedLevelsAreTunedDistinctAndTeachInOrder) {
    const auto drafts = ComposeLevels(Recipes::Load(VORN_RECIPES));
    const auto tuning = TuningTable::Load(VORN_RECIPES);
    EXPECT_EQ(FingerprintOf(drafts), tuning.fingerprint) << "the levels have changed: run `vorn-levels tune 1 3000`";

    std::set<std::string> layouts;
    std::vector<int> withoutStars, likeTheLast;
    for (const Draft& draft : drafts) {
        layouts.insert(LayoutOf(draft.sketch));
        // Levels count from 1 and the table from 0, so level 7 is entry 6.
        const Tuning& entry = tuning.levels[draft.level - 1];
        if (entry.twoStars <= 0 || entry.threeStars <= entry.twoStars) withoutStars.push_back(draft.level);
        // The motif is the name up to its first space, or the whole name if it has none.
        const auto motif = [](const Draft& of) { return of.name.substr(0, of.name.find(' ')); };
        // The draft before level 5 is at index 3, hence the 2; level 1 has none before it.
        if (draft.level > 1 && motif(draft) == motif(drafts[draft.level - 2])) likeTheLast.push_back(draft.level);
    }
    // Equal layouts fall together in the set, so a repeat makes it smaller than the number of
    // levels.
    EXPECT_EQ(layouts.size(), size_t{kLevelCount});
    EXPECT_THAT(withoutStars, testing::IsEmpty());
    EXPECT_THAT(likeTheLast, testing::IsEmpty());

    // No glyph of a group may come before its level, and at least one must appear there.
    const std::pair<const char*, int> arrivals[] = {
        {"+%&", 3},        {"pqbd", 6},        {"*=!X", 9},
        {"-|x", 16},       {"S", 26},          {"C", kCageLevel},
        {"#", kIronLevel}, {"OD", kDoorLevel}, {"N", kNailedDoorLevel},
        {"I", kIceLevel},
    };
    for (const auto& [glyphs, level] : arrivals) EXPECT_EQ(FirstLevelWith(drafts, glyphs), level) << glyphs;
}

TEST(LevelDesign, AnUnfairLevelIsRefusedWithItsPlace) {
    struct Case {
        LevelData level;
        const char* problem;
    };
    // Rows and columns in the messages count from 1: the N at index 2 is reported in column 3. The
    // last two levels are filled in directly rather than drawn.
    const Case cases[] = {
        {Drawn({"111111111"}, 2), "1 to 7 of its rows"},
        {Drawn({"..+...#.."}, 1), "nothing to destroy"},
        {Drawn({"4........"}, 1, 250), "from 1 to 999"},
        {Drawn({"..N......", "1........"}, 1), "row 1, column 3: a nailed cell"},
        {Drawn({"...1.....", ".........", "...#....."}, 2), "row 1, column 4: it would come to rest on iron"},
        {Drawn({".#......1", "#........"}, 2), "row 1, column 1: nailed cells form a pocket"},
        {Drawn({"##.###..1"}, 1), "pocket"},
        {Drawn({"1........", "1........", "1........", "1........", "1........", "I........"}, 6), "thaws too late"},
        {{.mBlockDatas = {{{{.mBlockType = BlockType::Gold, .mHp = 1}}}}}, "does not do what it shows"},
        {{.mBlockDatas = {{{{.mBlockType = BlockType::Bomb, .mHp = 1}}}}}, "no direction"},
    };
    for (const Case& each : cases) EXPECT_THAT(FindProblem(each.level), Optional(HasSubstr(each.problem)));
}

TEST(LevelDesign, TheGameReadsEveryKindOfCellAsItWasWritten) {
    const LevelData level = Drawn({"1234pqbd.", "+%&*=!X-|", "xSCODI.N#"}, 3);
    EXPECT_TRUE(LevelData::Parse("7", LevelJson(level)) == level);
}

TEST(LevelDesign, TrianglesTurnWithTheirBoard) {
    // The cells change places and the triangles change glyphs too: p becomes q, and b becomes d.
    EXPECT_EQ(Mirrored({"p1b......"}), Sketch{"......d1q"});
    EXPECT_EQ(UpsideDown({"pq.......", "1........"}), (Sketch{"1........", "bd......."}));
    // The first row mirrored is ......+4q, so a layout must overlook the mirroring, the difference
    // between 4 and *, and the +.
    EXPECT_EQ(LayoutOf({"p4+......"}), LayoutOf({".......*q"}));
}

TEST(LevelDesign, AFaultInARecipeNamesItsLine) {
    EXPECT_THAT([] { ParseMotifs("m.txt", "// note\na b\n111111111 1111\n"); },
                ThrowsMessage<std::exception>(HasSubstr("m.txt:3: \"1111\" is not 9 slots wide")));
    EXPECT_THAT([] { ParseHandmade("h.txt", "1 a balls 5 hp 1 start 1\n1111?1111\n"); },
                ThrowsMessage<std::exception>(HasSubstr("h.txt:2: '?' is no cell")));
    EXPECT_THAT([] { ParseHandmade("h.txt", "1 a balls 5\n111111111\n"); },
                ThrowsMessage<std::exception>(HasSubstr("h.txt:1: expected a heading")));
}

}  // namespace
}  // namespace vorn::levels
