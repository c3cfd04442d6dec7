#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "app/monkey.h"
#include "data/player/global_data.h"
#include "engine/core/notice.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "support/env_setting.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kRecordKey = "vorn_Record";

/// One text that a process may be killed in the middle of writing: it is good only while `good` is set.
struct Slot {
    static constexpr size_t kMostBytes = 256 * 1024;

    void Write(const std::string& text) {
        Put(text.data(), std::min(text.size(), kMostBytes), text.size() <= kMostBytes);
    }
    void CopyFrom(const Slot& other) { Put(other.bytes, other.size, other.good.load()); }
    std::optional<std::string> Read() const { return good ? std::optional(std::string(bytes, size)) : std::nullopt; }

    /// Not good while the bytes go in, and after that only if they are the whole text.
    void Put(const char* data, size_t count, bool whole) {
        good = false;
        size = count;
        std::memcpy(bytes, data, count);
        good = whole;
    }

    std::atomic<bool> good = false;
    size_t size = 0;
    char bytes[kMostBytes];
};

/// What a game that is played until it is killed tells the test, in memory that both share. At any moment the
/// store holds `committed` or `pending`, whichever of them is good.
struct Testimony {
    /// What was stored when the frame before began: its commit has finished by then.
    Slot committed;
    /// What the frame's commit is about to store, after everything that the frame has changed.
    Slot pending;
    /// The record that the game started with, as it was loaded.
    Slot loaded;
    std::atomic<int64_t> frames = 0;
    /// The game has started and the witness is in place.
    std::atomic<bool> playing = false;
    /// The game is being started again, and the slots are not to be trusted.
    std::atomic<bool> restarting = false;
};

/// Brings the frames' records to the testimony. Its late update follows that of the modules, which saves the record.
class Witness : public Component {
public:
    explicit Witness(Testimony& testimony) : mTestimony(testimony) {}

private:
    void Update() override { mTestimony.committed.CopyFrom(mTestimony.pending); }
    void LateUpdate() override {
        mTestimony.pending.Write(Prefs::Instance().GetString(kRecordKey));
        ++mTestimony.frames;
    }

    Testimony& mTestimony;
};

/// Kills a game with SIGKILL at random moments of play, and looks at what the next start finds. VORN_KILL_MOMENTS
/// and VORN_KILL_SEED make a longer or another run of it.
class KillTest : public testing::Test {
protected:
    KillTest() {
        void* shared = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
        mTestimony = new (shared) Testimony;
    }
    ~KillTest() override { munmap(mTestimony, sizeof(Testimony)); }

    /// The child: starts the game on the profile, and plays until it is killed.
    [[noreturn]] void Play(uint64_t seed) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::optional<Driver> driver;
        Random random(seed);
        bool first = true;
        Monkey monkey(seed, [&]() -> Driver& {
            mTestimony->restarting = !first;
            driver.reset();
            driver.emplace(LaunchOptions{.profile = mProfile.Path(), .seed = seed});
            driver->Wait("UIMainPanel");
            if (std::exchange(first, false)) mTestimony->loaded.Write(GlobalData::_GameRecord().ToJson());
            mTestimony->pending.Write(Prefs::Instance().GetString(kRecordKey));
            mTestimony->committed.CopyFrom(mTestimony->pending);
            Scene::Root().AddChild("Witness").Add<Witness>(*mTestimony);
            mTestimony->restarting = false;
            mTestimony->playing = true;
            return *driver;
        });
        // Between the monkey's gestures the record changes often, as in a busy game.
        for (;;) {
            monkey.Step();
            if (random.Chance(0.3f)) driver->Grant(fmt::format("1001:{},1003:1", random.Between(1, 500)));
            if (random.Chance(0.01f)) driver->Pass(random.Between(1, 300));
        }
    }

    /// Whether the next start finds the record of the frame that was last finished.
    void KillAtRandom(uint64_t seed, Random& random) {
        mTestimony->playing = mTestimony->restarting = false;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) Play(seed);

        const bool started = WaitUntil([] {}, [&] { return mTestimony->playing.load(); });
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(random.Between(0, 800'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the game did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
        mFrames += mTestimony->frames.exchange(0);

        const std::string stored = StoredRecord();
        mLastStored = stored;
        if (mTestimony->restarting) {
            ++mInARestart;
            return;
        }
        const std::optional<std::string> committed = mTestimony->committed.Read(), pending = mTestimony->pending.Read();
        ASSERT_TRUE(committed || pending);
        EXPECT_TRUE(stored == committed || stored == pending) << stored;
        if (stored == pending && stored != committed) ++mInTheWindow;
    }

    /// As the next start reads it, which must find the store whole.
    std::string StoredRecord() const {
        const Engine engine;
        Prefs::Instance().Open(mProfile.Path());
        EXPECT_FALSE(Notices::Instance().Take());
        return Prefs::Instance().GetString(kRecordKey);
    }

    TempFolder mProfile;
    Testimony* mTestimony = nullptr;
    int64_t mFrames = 0;
    /// Kills that came after a commit that had changed the record, and before the next frame.
    int mInTheWindow = 0;
    /// Kills while the monkey had the game start again, whose records are not known.
    int mInARestart = 0;
    std::string mLastStored;
};

TEST_F(KillTest, TheNextStartHasTheLastFinishedFramesRecordEveryTime) {
    const auto seed = static_cast<uint64_t>(EnvSetting("VORN_KILL_SEED", 1));
    const int64_t moments = EnvSetting("VORN_KILL_MOMENTS", 10);
    Random random(seed);
    for (int64_t moment = 0; moment < moments && !HasFailure(); ++moment) {
        const std::string before = mLastStored;
        KillAtRandom(seed + static_cast<uint64_t>(moment), random);
        // What the game loaded at its start is what the kill before it had left.
        if (moment > 0 && !before.empty()) {
            const std::optional<std::string> loaded = mTestimony->loaded.Read();
            ASSERT_TRUE(loaded);
            EXPECT_EQ(*loaded, GameRecord::FromJson(before).ToJson()) << "moment " << moment;
        }
    }
    RecordProperty("frames", std::to_string(mFrames));
    RecordProperty("killed after a commit", mInTheWindow);
    RecordProperty("killed in a restart", mInARestart);
    EXPECT_NE(mLastStored, "");
}

}  // namespace
}  // namespace vorn
