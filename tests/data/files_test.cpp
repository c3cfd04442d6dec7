/*
 * Checks how tables and level files are read, and that a bad file is refused with a message naming
 * the place. One test runs on the shipped tables through DataTest. The others use FilesTest, which
 * points the game at a temporary folder, so that a file the test has not written is missing for
 * the game too.
 */
#include "data/levels/level_data_manager.h"
#include "data_test.h"
#include "engine/core/device.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A game whose resources are just the files that the test writes.
class FilesTest : public EngineTest {
protected:
    // Both settings must be made before a test loads anything, or the reading would look
    // elsewhere.
    FilesTest() {
        Device::Instance().dataFolder = mFolder.Path();
        GameConfig::Instance().resources = ResBackEnd::Folder;
    }

    void Write(const std::string& path, std::string_view text) { mFolder.Write("Resources/" + path, text); }

    TempFolder mFolder;
};

TEST_F(DataTest, TheShippedTablesLoadWithoutComplaint) {
    EXPECT_THAT(Log::Errors(), IsEmpty());
    for (const Record_Ball& ball : TableManager::GetTable<Table_Ball>()->m_DataList) {
        // A ball has a row in two tables. Its prop row must share the ID, be of type Ball and show
        // the same icon.
        const Record_Prop* prop = TableManager::GetProp(ball.ID);
        EXPECT_TRUE(prop && prop->Type == PropType::Ball && prop->Icon == ball.Icon) << ball.ID;
    }
}

TEST_F(FilesTest, ABadTableIsNamedAndTheOthersStillLoad) {
    // Three kinds of file at once: an award without a count, a repeated ID and a good shop row.
    // The prop and gift tables have no file at all.
    Write("TableConfige/Table_Sign.asset", R"([{"ID": "1", "Award": "1001"}])");
    Write("TableConfige/Table_Level.asset", R"([{"ID": "1"}, {"ID": "1"}])");
    Write("TableConfige/Table_Shop.asset", R"([{"ProductID": "pack", "ID": "3"}])");
    TableManager::Instance().Init();

    // Shop rows are found by ID, not by ProductID, even though ProductID stands first in the row.
    EXPECT_TRUE(TableManager::GetRecord<Record_Shop>("3"));
    EXPECT_FALSE(TableManager::GetRecord<Record_Shop>("pack"));
    EXPECT_FALSE(TableManager::GetRecord<Record_Level>("1"));
    // One repeated ID empties the whole table, the first of the two rows included.
    EXPECT_THAT(TableManager::GetTable<Table_Level>()->m_DataList, IsEmpty());
    EXPECT_THAT(TableManager::GetTable<Table_Prop>()->m_DataList, IsEmpty());
    for (const char* line :
         {"read table meet error the table is Table_Prop", "table init faild the table is: Table_Prop",
          "the table isTable_Gift", "[0].Award: bad award", "[1]: an earlier row has the ID"}) {
        EXPECT_THAT(Log::Errors(), Contains(HasSubstr(line)));
    }
}

TEST_F(FilesTest, ALevelIsReadOnceAndItsRowsCountFromTheBottom) {
    Write("LevelDatas/levelDataInfos.txt", R"({"10": "b", "5": "a"})");
    // The last row in the file is the bottom one, so GetRow(0) gives the bomb. A block type may be
    // a number or a name. The start row of 0 comes out as 4, the number of rows here, and the ball
    // count, which is left out, as 1.
    Write("LevelDatas/5.txt", R"({"mLevel": 5, "mStartRow": 0, "mBlockDatas": [
        [{},{},{},{},{},{},{},{},{}], [{},{},{},{},{},{},{},{},{}],
        [{"mBlockType": 1, "mHp": 2},{},{},{},{},{},{},{},{}],
        [{"mBlockType": "Bomb", "mDirType": "Cross"},{},{},{},{},{},{},{},{}]]})");
    auto& levels = LevelDataManager::Instance();
    EXPECT_EQ(levels.MlevelInfosArray(), (std::vector{10, 5}));
    ASSERT_TRUE(levels.LoadLevelData(5));
    EXPECT_EQ(levels.levelData()->mStartRow, 4);
    EXPECT_EQ(levels.levelData()->mStartBallCount, 1);
    EXPECT_EQ(levels.levelData()->GetRow(0)[0], (BlockData{BlockType::Bomb, DirctionType::Cross}));

    // Level 5 is already loaded, so emptying its file changes nothing at first. The failed load of
    // level 6 makes the game let go of it; the next load of 5 reads the file again and finds it
    // empty.
    Write("LevelDatas/5.txt", "");
    EXPECT_TRUE(levels.LoadLevelData(5));
    EXPECT_FALSE(levels.LoadLevelData(6));
    EXPECT_FALSE(levels.LoadLevelData(5));
    EXPECT_EQ(Log::Errors().back(), "5 关的数据为空");
}

TEST_F(FilesTest, AMalformedLevelIsRefusedWithItsPlace) {
    // A row needs nine cells, and block values have limits: 0 to 99999 for mHp, and at most 999
    // for mStartBallCount. The start row must lie within the rows, so row 2 of a single row is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"mLevel": )", "LevelDatas/1: parse error"},
        {R"({"mStartRow": "4"})", "LevelDatas/1: mStartRow"},
        {R"({"mBlockDatas": [[{}, {}]]})", "mBlockDatas[0]: expected 9"},
        {R"({"mBlockDatas": [[{},{},null,{},{},{},{},{},{}]]})", "mBlockDatas[0][2]: expected an object"},
        {R"({"mBlockDatas": [[{"mBlockType": "Jelly"},{},{},{},{},{},{},{},{}]]})", "mBlockDatas[0][0].mBlockType"},
        {R"({"mStartRow": 2, "mBlockDatas": [[{},{},{},{},{},{},{},{},{}]]})", "starts at row 2 of 1"},
        {R"({"mBlockDatas": [[{"mHp": -2147483648},{},{},{},{},{},{},{},{}]]})", "mHp: must not be negative"},
        {R"({"mBlockDatas": [[{},{"mHp": 2147483647},{},{},{},{},{},{},{}]]})", "[0][1].mHp: must be 99999 at most"},
        {R"({"mBlockDatas": [[{},{},{"mIceValue": -1},{},{},{},{},{},{}]]})", "[0][2].mIceValue: must not be negative"},
        {R"({"mStartBallCount": 2147483647})", "mStartBallCount: must be 999 at most"},
    };
    for (const auto& [text, place] : cases) {
        Write("LevelDatas/1.txt", text);
        EXPECT_FALSE(LevelDataManager::Instance().LoadLevelData(1));
        // The log grows from case to case, so the message is looked for anywhere in it.
        EXPECT_THAT(Log::Errors(), Contains(HasSubstr(place)));
    }
}

}  // namespace
}  // namespace vorn
