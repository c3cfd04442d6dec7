/*
 * Saves settings to a real SQLite store in a temporary folder, then opens the same profile again
 * to see what survived a normal end, a kill, a damaged store, a full disk or a read-only folder.
 * Changes are written by a frame or by the engine's shutdown, so a test runs frames or resets
 * mEngine before it touches the store itself. Tests that kill or restrict the game do so in a
 * child process and judge it by its exit or by what it left on disk.
 */
#include "engine/storage/prefs.h"

#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <csignal>

#include "engine/core/notice.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

class PrefsTest : public testing::Test {
protected:
    /// Ends the running game, if any, and starts another on the same profile.
    Prefs& Restart() {
        // emplace destroys the old engine before it makes the new one, so the last run has shut
        // down and written its changes before the store is opened again.
        mEngine.emplace();
        Prefs::Instance().Open(mProfile);
        return Prefs::Instance();
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) mEngine->RunFrame();
    }

    static std::optional<std::string> TakeNotice() {
        const std::optional<Notice> notice = Notices::Instance().Take();
        return notice ? std::optional(notice->text) : std::nullopt;
    }

    // Long enough to spread over several pages of 4096 bytes in the store.
    const std::string mRecord = std::string(30'000, 'r');
    // The order of these members matters: each path is built from the one before, and mEngine
    // comes last so that it is destroyed first, while the folder is still there for its shutdown.
    TempFolder mFolder;
    // The name is full of characters with a meaning in URIs and format strings; the path has to be
    // taken literally.
    const fs::path mProfile = mFolder.Path() / "a 100% odd? #profile";
    const fs::path mStore = mProfile / "prefs.db";
    std::optional<Engine> mEngine;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesFromRunToRun) {
    // The length of 27 bytes is given because the text would otherwise end at its zero byte. 球
    // counts for three of them.
    const std::string text("'); DROP TABLE prefs; \0 球", 27);
    Prefs& first = Restart();
    first.SetInt("int", -7);
    // A float without a fraction must not come back as a whole number, least of all one beyond 32
    // bits.
    first.SetFloat("whole float", 1.7e12f);
    first.SetString("digits", "2001");
    first.SetString("text", text);
    first.SetString("empty", "");
    first.SetInt("gone", 1);
    RunFrames();
    first.DeleteKey("gone");  // left for the shutdown to write

    const Prefs& prefs = Restart();
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("whole float"), 1.7e12f);
    EXPECT_EQ(prefs.GetString("digits"), "2001");
    EXPECT_EQ(prefs.GetString("text"), text);
    EXPECT_EQ(prefs.GetString("empty", "absent"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_TRUE(prefs.HasKey("digits"));
    // Text made of digits is not converted: asked for as a number, it counts as missing.
    EXPECT_EQ(prefs.GetInt("digits"), 0);
    EXPECT_EQ(TakeNotice(), std::nullopt);
}

TEST_F(PrefsTest, AWholeNumberTooWideForASettingCountsAsNone) {
    Restart().SetInt("curlan", 1);
    RunFrames();
    mEngine.reset();
    // The value is 2^32 + 2. The temporary connection closes at the end of this statement, before
    // the game opens the store.
    SQLite::Database(mStore.string(), SQLite::OPEN_READWRITE).exec("UPDATE prefs SET value = 4294967298");

    const Prefs& prefs = Restart();
    // Cut to 32 bits, it would have read as 2.
    EXPECT_EQ(prefs.GetInt("curlan", -1), -1);
    EXPECT_EQ(prefs.GetAsText("curlan"), "4294967298");
}

TEST_F(PrefsTest, OnlyAFrameThatChangedSomethingCommitsAndOnlyOnce) {
    Prefs& prefs = Restart();
    prefs.SetInt("a", 0);
    prefs.SetInt("b", 2);
    RunFrames(3);
    // Two changes in one frame make one commit, and the two idle frames after it make none.
    EXPECT_EQ(prefs.CommitCount(), 1);

    prefs.SetInt("b", 2);
    prefs.DeleteKey("never set");
    RunFrames();
    EXPECT_EQ(prefs.CommitCount(), 1);
}

TEST_F(PrefsTest, AKilledGameKeepsItsLastWholeFrameAndFreesTheProfile) {
    const auto playUntilKilled = [&] {
        Prefs& prefs = Restart();
        for (int frame = 1;; ++frame) {
            prefs.SetInt("frame", frame);
            // The kill falls between the two writes of frame 201. Both values must then come from
            // frame 200, never one from each.
            if (frame == 201) raise(SIGKILL);
            prefs.SetString("record", std::to_string(frame) + mRecord);
            RunFrames();
        }
    };
    // The body runs in a child process, so the kill leaves the test itself alive to open the
    // profile.
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    const Prefs& prefs = Restart();
    EXPECT_EQ(prefs.GetInt("frame"), 200);
    EXPECT_EQ(prefs.GetString("record"), "200" + mRecord);
    EXPECT_EQ(TakeNotice(), std::nullopt);
}

TEST_F(PrefsTest, EachDamagedStoreIsKeptAsItWasAndThePlayerIsTold) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database at all"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(1); },
        [](std::string& bytes) { bytes.resize(4096); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 100); },
        [](std::string& bytes) { bytes.replace(4096, 64, 64, '\xff'); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damaged.size());
        Restart().SetString("record", mRecord);
        mEngine.reset();
        // The damage is done to the copy kept in the list, which is then written back, so the
        // later comparison has the exact bytes.
        damage(damaged.emplace_back(mFolder.Read(mStore)));
        mFolder.Write(mStore, damaged.back());

        EXPECT_FALSE(Restart().HasKey("record"));
        EXPECT_THAT(TakeNotice(), Optional(HasSubstr("damaged")));
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from 1 in order of damage. Comparing inside EXPECT_TRUE keeps
        // thousands of raw bytes out of a failure message.
        EXPECT_TRUE(mFolder.Read(fmt::format("{}.damaged-{}", mStore.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    // The first round starts without a store; the second finds the one the first has made.
    for (const char* key : {"before the store exists", "into the store"}) {
        SCOPED_TRACE(key);
        Prefs& prefs = Restart();
        {
            const FullDisk full;
            prefs.SetInt(key, 5);
            // However many frames fail, there is one error and one notice, and the value stays
            // readable in memory.
            RunFrames(200);
        }
        EXPECT_EQ(prefs.CommitCount(), 0);
        EXPECT_EQ(prefs.GetInt(key), 5);
        EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("Cannot save")));
        EXPECT_THAT(TakeNotice(), Optional(HasSubstr("cannot be saved")));
        EXPECT_EQ(TakeNotice(), std::nullopt);

        // Nothing is set again: the pending change has to be retried by itself within 60 frames.
        RunFrames(60);
        EXPECT_EQ(prefs.CommitCount(), 1);
        EXPECT_EQ(Restart().GetInt(key), 5);
    }
}

TEST_F(PrefsTest, AReadOnlyProfileCanStillBePlayed) {
    Restart().SetInt("coins", 5);
    mEngine.reset();
    const auto playAsAGuest = [&] {
        for (const fs::path& path : {mStore, mProfile, mFolder.Path()}) fs::permissions(path, fs::perms(0555));
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(99);  // permissions do not bind root
        Prefs& prefs = Restart();
        const int coins = prefs.GetInt("coins");
        prefs.SetInt("coins", 6);
        RunFrames();
        // The exit code carries the coins back to the test. _exit runs no destructors, so the
        // child does not remove the folder that the test still uses.
        _exit(coins);
    };
    EXPECT_EXIT(playAsAGuest(), testing::ExitedWithCode(5), "Cannot save");
    // The child changed the real folders, so they must be made writable again before they can be
    // deleted.
    for (const fs::path& path : {mProfile, mFolder.Path()}) fs::permissions(path, fs::perms::owner_all);
}

TEST_F(PrefsTest, ASecondCopyOnTheSameProfileIsRefused) {
    const ProfileLock firstCopy(mProfile);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<ProfileError>(HasSubstr("Another copy")));
}

}  // namespace
}  // namespace vorn
