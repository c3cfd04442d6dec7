/*
 * Checks that a journal bounds its size on disk and survives a folder it cannot use; the fixture
 * points the profile at a temporary folder first.
 */
#include "platform/local/journal.h"

#include "support/engine_test.h"
#include "support/reports.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

class JournalTest : public EngineTest {
protected:
    JournalTest() { Device::Instance().profileFolder = mProfile.Path(); }

    TempFolder mProfile;
};

TEST_F(JournalTest, KeepsTheNewestLinesWithinItsCap) {
    Journal journal("test", 200);
    for (int line = 0; line < 100; ++line) journal.Append({{"line", line}});
    EXPECT_EQ(ReadJournal("test").back()["line"], 99);

    // The sum over the folder may reach twice the cap of 200. A hundred objects like {"line":0}
    // need at least 1000 bytes as JSON, so older lines must have gone.
    size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(mProfile.Path() / "reports")) bytes += file.file_size();
    EXPECT_LE(bytes, 400);
}

TEST_F(JournalTest, AFileThatCannotBeWrittenDoesNotStopTheGame) {
    mProfile.Write("reports", "not a folder");
    Journal journal("test");
    EXPECT_NO_THROW(journal.Append({{"line", 1}}));
    EXPECT_EQ(mProfile.Read("reports"), "not a folder");
}

}  // namespace
}  // namespace vorn
