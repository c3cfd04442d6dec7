/*
 * Checks that the shipped tables and levels make a game that can be finished without paying or
 * watching videos. The fixture starts an engine and loads the tables, and the tests walk their
 * rows and take the award texts apart. What a player is sure to reach is worked out from the
 * levels, which are read once and shared by the tests. Tests that need them use the derived
 * fixture, so that they are read before its engine exists.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <sstream>

#include "data/rules/common_tools.h"
#include "data/rules/id_list.h"
#include "data/tables/table_manager.h"
#include "engine/engine.h"
#include "framework/resources/res_mngr.h"
#include "levels/bot/shipped_levels.h"
#include "levels/design/curriculum.h"

namespace vorn::levels {
namespace {

/// The help's text for each kind of cell; a kind that is missing here has no entry.
std::string HelpOfCell(const BlockData& cell) {
    static const std::map<BlockType, std::string> kByKind{
        {BlockType::Normal, "Help_Brick"},         {BlockType::Iron, "Help_Iron"},
        {BlockType::Triangle, "Help_Triangle"},    {BlockType::Door, "Help_Door"},
        {BlockType::Door_Nail, "Help_NailedDoor"}, {BlockType::CoverIce, "Help_Ice"},
        {BlockType::AddBall, "Help_AddBall"},      {BlockType::ContainBall, "Help_Cage"},
        {BlockType::Scatter, "Help_Scatter"}};
    // A bomb or laser is explained by its kind and reach together, so a horizontal bomb looks for
    // Help_BombRow. Any other direction gives an empty text, which the help test reports as
    // missing.
    static const std::map<DirctionType, std::string> kReaches{{DirctionType::Horizontal, "Row"},
                                                              {DirctionType::Vertical, "Column"},
                                                              {DirctionType::Cross, "Cross"},
                                                              {DirctionType::Around, "Around"}};
    if (cell.mBlockType == BlockType::Bomb || cell.mBlockType == BlockType::Laser) {
        const auto reach = kReaches.find(cell.mDirType);
        if (reach == kReaches.end()) return "";
        return (cell.mBlockType == BlockType::Bomb ? "Help_Bomb" : "Help_Laser") + reach->second;
    }
    const auto found = kByKind.find(cell.mBlockType);
    return found != kByKind.end() ? found->second : "";
}

/// The help's text for each prop; the coins and the skins need none.
const std::map<std::string, std::string> kHelpOfProp{
    {PropId::Boom, "Help_Missile"},       {PropId::SubOne, "Help_ClearRow"},   {PropId::Addball, "Help_MoreBalls"},
    {PropId::Shield, "Help_Shield"},      {PropId::Rollback, "Help_TakeBack"}, {PropId::SubThree, "Help_ClearThree"},
    {PropId::GoldenAim, "Help_GoldLine"}, {PropId::ADFree, "Help_AdFree"}};

/// The shipped levels, read once, and what a play-through of them cannot fail to add to the counters.
struct PlayThrough {
    // Has to stay the first member, for Get fills it by position from the loaded levels.
    std::vector<ShippedLevel> levels;
    // The sum of AllHpBrickOfLevel over the levels.
    int bricks = 0;
    /// Each row that is not on the board at the start comes down after a shot.
    int shots = 0;

    static const PlayThrough& Get() {
        // The lambda runs at the first call only; later calls, from whatever test, return the same
        // object.
        static const PlayThrough once = [] {
            std::vector<int> numbers(kLevelCount);
            std::iota(numbers.begin(), numbers.end(), 1);
            PlayThrough through{LoadShippedLevels(numbers)};
            for (const ShippedLevel& level : through.levels) {
                const LevelData& data = level.data;
                // A start row of 0 or less stands for the default.
                const int startRows = data.mStartRow > 0 ? data.mStartRow : LevelData::kDefaultStartRow;
                through.bricks += CommonTools::AllHpBrickOfLevel(data);
                // A level of 10 rows that starts with 6 adds 4 + 1 = 5 shots. The max keeps a
                // level shorter than its start from lowering the sum: it still adds 1.
                through.shots += std::max(data.GridY() - startRows, 0) + 1;
            }
            return through;
        }();
        return once;
    }
};

/// The shipped tables.
class EconomyTest : public testing::Test {
protected:
    explicit EconomyTest(bool withLevels = false) {
        // The result is dropped here: the call is made for its effect, and Reach later finds the
        // levels in place.
        if (withLevels) PlayThrough::Get();  // before the engine, for reading the levels needs one of its own
        mEngine.emplace();
        ResMngr::Instance().Init();
        TableManager::Instance().Init();
    }

    template <class T>
    static const std::vector<typename T::Record>& Rows() {
        // A reference to the manager's own list, not a copy. The star chest test relies on this
        // when it works out a row's position from its address.
        return TableManager::GetTable<T>()->m_DataList;
    }

    /// Every award text of the game, with where it is.
    static std::vector<std::pair<std::string, std::string>> EveryAward() {
        // The first text of each pair names the row for failure messages, and the second is the
        // award as the table has it.
        std::vector<std::pair<std::string, std::string>> awards;
        for (const auto& row : Rows<Table_Sign>()) {
            awards.emplace_back("sign-in day " + row.ID, row.Award);
            awards.emplace_back("video of sign-in day " + row.ID, row.ExtAward);
        }
        for (const auto& row : Rows<Table_StarAward>()) awards.emplace_back("star chest " + row.ID, row.Award);
        for (const auto& row : Rows<Table_AchiGoal>()) awards.emplace_back("achievement step " + row.ID, row.Award);
        for (const auto& row : Rows<Table_Shop>()) awards.emplace_back("shop entry " + row.ID, row.Award);
        for (const auto& row : Rows<Table_Gift>()) awards.emplace_back("gift pack " + row.ID, row.Award);
        return awards;
    }

    /// The most that one play-through of the game is sure to bring each counter to.
    static int Reach(AchiType counter) {
        // Call this only from a LevelEconomyTest. In a plain EconomyTest this could be the first
        // use of the levels, and they would then be read while mEngine is alive.
        const PlayThrough& through = PlayThrough::Get();
        switch (counter) {
            case AchiType::BrickNum:
                return through.bricks;
            case AchiType::BallShootNum:
                return through.shots;
            case AchiType::UsePropNum:
                return PropsGivenOffline();
            // Every counter without a case of its own is taken to reach one for each level.
            default:
                return kLevelCount;
        }
    }

    /// By the star chests and one round of sign-in days.
    static int PropsGivenOffline() {
        int props = 0;
        const auto count = [&](const std::string& award) {
            for (const AwardItem& item : CommonTools::AnalysisAward(award)) {
                // Amounts are added up, not entries, and coins or skins in the same award are
                // passed over. The extra awards for videos are left out, as are shop, gifts and
                // achievements.
                if (CommonTools::Proptype(item.propId) == PropType::Prop) props += item.propNum;
            }
        };
        for (const auto& row : Rows<Table_StarAward>()) count(row.Award);
        for (const auto& row : Rows<Table_Sign>()) count(row.Award);
        return props;
    }

    // An optional, because a plain member would be built before the constructor's body and so
    // before the levels are read.
    std::optional<Engine> mEngine;
};

/// The tables with the shipped levels.
class LevelEconomyTest : public EconomyTest {
protected:
    LevelEconomyTest() : EconomyTest(true) {}
};

TEST_F(LevelEconomyTest, EverySkinLooksItsOwnAndIsWonByPlayingOffline) {
    // Maps each item that can be won offline to the first place that gives it; emplace leaves an
    // earlier source as it is.
    std::map<std::string, std::string> sources;
    const auto offer = [&](const std::string& award, const std::string& source) {
        for (const AwardItem& item : CommonTools::AnalysisAward(award)) sources.emplace(item.propId, source);
    };
    for (const auto& row : Rows<Table_StarAward>()) offer(row.Award, "star chest " + row.ID);
    for (const auto& row : Rows<Table_Sign>()) offer(row.Award, "sign-in day " + row.ID);
    for (const auto& row : Rows<Table_AchiGoal>()) {
        // A step counts only if a single play-through is sure to reach its goal. With a reach of
        // 500, a step at 500 offers its award and one at 501 does not.
        if (row.GoalNum <= Reach(row.Goal)) offer(row.Award, "achievement step " + row.ID);
    }

    const std::filesystem::path art = std::filesystem::path(VORN_RECIPES).parent_path() / "art/sprites/balls";
    std::set<std::string> looks;
    // Stops the test at once, since an empty or cut table would let the loop below pass with
    // little checked.
    ASSERT_EQ(Rows<Table_Ball>().size(), 20);
    for (const Record_Ball& ball : Rows<Table_Ball>()) {
        // The first ball needs no source; every other skin must have come up in one of the offers
        // above.
        EXPECT_TRUE(ball.ID == kFirstBall || sources.contains(ball.ID)) << "no offline play wins skin " << ball.ID;
        EXPECT_EQ(CommonTools::Proptype(ball.ID), PropType::Ball) << ball.ID;
        std::ifstream file(art / (ball.Icon + ".svg"));
        ASSERT_TRUE(file) << ball.Icon;
        // The whole text of the drawing is the key, so two skins fail only if their files are the
        // same byte for byte.
        std::stringstream look;
        look << file.rdbuf();
        EXPECT_TRUE(looks.insert(look.str()).second) << ball.Icon << " looks like another skin";
    }
}

TEST_F(EconomyTest, StarChestsFollowEachOtherToTheLastStarWithFewAwardsEach) {
    // The stars that the chests so far have used up. Each Dif must equal this sum: after a first
    // chest with Dif 0 and Goal 10, the second must have Dif 10. A gap or an overlap fails at its
    // chest.
    int stars = 0;
    for (const Record_StarAward& step : Rows<Table_StarAward>()) {
        // Rows gives the same vector each time, so the difference of the addresses is the index,
        // and IDs run from 1 in table order.
        EXPECT_EQ(step.ID, std::to_string(&step - Rows<Table_StarAward>().data() + 1));
        EXPECT_EQ(step.Dif, stars) << "star chest " << step.ID;
        EXPECT_GT(step.Goal, 0) << "star chest " << step.ID;
        EXPECT_THAT(CommonTools::AnalysisAward(step.Award),
                    testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(3))))
            << "star chest " << step.ID;
        stars = step.Dif + step.Goal;
    }
    EXPECT_EQ(stars, kLevelCount * kMaxStars);
}

TEST_F(EconomyTest, SignInHasAnAwardForEachOfItsDays) {
    ASSERT_EQ(Rows<Table_Sign>().size(), 91);
    for (int day = 1; day <= 91; ++day) {
        // Looked up by ID and not by position, so that a day given twice cannot hide a missing one
        // behind the right row count.
        const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(day));
        ASSERT_NE(row, nullptr) << "day " << day;
        EXPECT_FALSE(CommonTools::AnalysisAward(row->Award).empty()) << "day " << day;
    }
}

TEST_F(EconomyTest, AwardsGrantOnlyWhatThePropTableKnowsAndNeverTheSecondChance) {
    for (const auto& [where, award] : EveryAward()) {
        for (const AwardItem& item : CommonTools::AnalysisAward(award)) {
            EXPECT_NE(TableManager::GetProp(item.propId), nullptr) << where << " grants " << item.propId;
            EXPECT_NE(item.propId, PropId::SubThree) << where;
            EXPECT_GT(item.propNum, 0) << where;
        }
    }
}

TEST_F(LevelEconomyTest, TheHelpExplainsEveryCellOfTheLevelsAndEveryProp) {
    // The Info keys of the help table, against which the texts chosen in code are checked.
    std::set<std::string> entries;
    for (const Record_Des& entry : Rows<Table_Des>()) entries.insert(entry.Info);

    std::map<std::string, int> missing;  // with the first level where it is found
    for (const ShippedLevel& level : PlayThrough::Get().levels) {
        for (const BlockData& cell : std::views::join(level.data.mBlockDatas)) {
            if (cell.mBlockType == BlockType::None) continue;
            const std::string help = HelpOfCell(cell);
            if (help.empty() || !entries.contains(help)) {
                // The key joins kind and reach, so a gap is listed once however many cells have
                // it. The levels come in rising order and emplace keeps the first, which makes the
                // value the lowest level concerned.
                missing.emplace(fmt::format("cell kind {} reaching {}", static_cast<int>(cell.mBlockType),
                                            static_cast<int>(cell.mDirType)),
                                level.data.mLevel);
            }
        }
    }
    for (const Record_Prop& prop : Rows<Table_Prop>()) {
        if (prop.Type != PropType::Prop && prop.Type != PropType::ThreeLine) continue;
        const auto help = kHelpOfProp.find(prop.ID);
        // Props belong to no level and are listed with 0.
        if (help == kHelpOfProp.end() || !entries.contains(help->second)) missing.emplace("prop " + prop.ID, 0);
    }
    // Comparing the whole map at the end shows all gaps in one failure.
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace vorn::levels
