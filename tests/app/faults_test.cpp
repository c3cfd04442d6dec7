#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/game_test.h"
#include "app/monkey.h"
#include "data/player/global_data.h"
#include "engine/core/device.h"
#include "engine/storage/prefs.h"
#include "support/full_disk.h"
#include "support/nested_texts.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kDamagedFiles = "missing or damaged";
constexpr std::string_view kUnsaved = "cannot be saved";

/// The whole game on a disk that fails it. A player with some progress meets the fault, and must be told of it,
/// and find the progress whole once it is over.
class Faults : public GameTest {
protected:
    Faults() {
        LaunchToHome();
        mDriver->Pass(12);
        mDriver->Grant("1001:345,1003:2");
        mBefore = GlobalData::_GameRecord().ToJson();
        Quit();
    }

    /// Runs that many frames, and whether a label that holds `text` was on screen at some point.
    bool ShownWhileRunning(int frames, std::string_view text) {
        bool shown = false;
        for (int frame = 0; frame < frames; ++frame) {
            mDriver->Frames(1);
            shown = shown || std::ranges::any_of(Driver::Labels(), [&](const std::string& label) {
                        return label.find(text) != std::string::npos;
                    });
        }
        return shown;
    }

    /// The record as the next start, with the shipped files whole, finds it.
    std::string RecordAfterwards() {
        LaunchToHome();
        return GlobalData::_GameRecord().ToJson();
    }

    std::string mBefore;
};

using DamageFn = void (*)(std::string&);

/// A damaged copy of one of the game's archives.
struct Damage {
    const char* archive;
    const char* how;
    DamageFn damage;
};

void Cut(std::string& bytes) {
    bytes.resize(bytes.size() / 2);
}
void Flip(std::string& bytes) {
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
}
void Empty(std::string& bytes) {
    bytes.clear();
}

TEST_F(Faults, ADamagedArchiveIsNamedToThePlayerAndTheProgressIsKept) {
    const Damage damages[] = {
        {"ui.uiprefab", "cut", Cut}, {"tableconfige", "cut", Cut},    {"tableconfige", "flipped", Flip},
        {"game", "flipped", Flip},   {"ui.uiatlas", "flipped", Flip}, {"sound", "emptied", Empty},
    };
    const fs::path shipped = Device::Instance().dataFolder;
    for (const auto& [archive, how, damage] : damages) {
        SCOPED_TRACE(fmt::format("{} {}", archive, how));
        const TempFolder data;
        fs::copy(shipped, data.Path(), fs::copy_options::recursive);
        const fs::path file = fs::path("AssetBundle") / (std::string("assets.resources.") + archive);
        std::string bytes = data.Read(file);
        damage(bytes);
        data.Write(file, bytes);

        Device::Instance().dataFolder = data.Path();
        Launch();
        EXPECT_TRUE(ShownWhileRunning(300, kDamagedFiles));
        // Without some archives the start-up stops before the record is loaded; it is then left alone.
        const bool loaded = GlobalData::_GameRecord().ToJson() == mBefore;
        EXPECT_TRUE(loaded || GlobalData::_GameRecord() == GameRecord{});
        // Some archives are opened only when the player goes where they are needed.
        Monkey monkey(1, [this]() -> Driver& { return *mDriver; });
        monkey.Play(1200);
        const std::string last = GlobalData::_GameRecord().ToJson();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(archive)));
        Quit();
        const std::string afterwards = RecordAfterwards();
        EXPECT_EQ(afterwards, loaded ? last : mBefore);
        mBefore = afterwards;
        Quit();
    }
}

TEST_F(Faults, OnAFullDiskThePlayerIsToldAndTheLastSavedProgressIsKept) {
    LaunchToHome();
    {
        const FullDisk full;
        mDriver->Grant("1001:1000");
        EXPECT_TRUE(ShownWhileRunning(120, kUnsaved));
        Monkey monkey(1, [this]() -> Driver& { return *mDriver; });
        monkey.Play(1200);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot save")));
        Quit();
    }
    EXPECT_EQ(RecordAfterwards(), mBefore);
}

/// A stored record that a start finds damaged, and what that start tells and keeps.
struct StoredDamage {
    const char* how;
    void (*store)(GameRecord& progress);  ///< damages the stored record, and sets `progress` to what must be kept
    const char* shown;
    const char* logged;
    const char* copy;  ///< the damaged record as it is kept aside; null for the text that was stored
};

TEST_F(Faults, ADamagedStoredRecordIsToldOfOnceAndKeptAsideAndTheNextStartIsQuiet) {
    const StoredDamage damages[] = {
        {"coins below 0",
         [](GameRecord& progress) {
             GameRecord damaged = progress;
             damaged.coin = -5;
             Prefs::Instance().SetString("vorn_Record", damaged.ToJson());
             progress.coin = 0;
         },
         "set right: your coins.", "the coins (-5, now 0)", nullptr},
        {"no JSON",
         [](GameRecord& progress) {
             Prefs::Instance().SetString("vorn_Record", "this is not json {");
             progress = GlobalData::CreatNewRecord();
         },
         "could not be read", "vorn_Record_damaged_2", nullptr},
        {"a number in place of the text",
         [](GameRecord& progress) {
             Prefs::Instance().SetInt("vorn_Record", 42);
             progress = GlobalData::CreatNewRecord();
         },
         "could not be read", "vorn_Record_damaged_3", "42"},
    };
    for (int number = 1; const auto& [how, store, shown, logged, copy] : damages) {
        SCOPED_TRACE(how);
        LaunchToHome();
        GameRecord progress = GlobalData::_GameRecord();
        store(progress);
        const std::string stored = Prefs::Instance().GetAsText("vorn_Record");
        mDriver->Frames(1);
        Quit();

        Launch();
        EXPECT_TRUE(ShownWhileRunning(300, shown));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(logged)));
        EXPECT_TRUE(GlobalData::_GameRecord() == progress);
        const std::string key = "vorn_Record_damaged_" + std::to_string(number++);
        EXPECT_EQ(Prefs::Instance().GetString(key), copy ? copy : stored);

        Quit();
        Launch();
        EXPECT_FALSE(ShownWhileRunning(300, "saved progress")) << "the record was stored as it was set right";
        EXPECT_TRUE(GlobalData::_GameRecord() == progress);
        Quit();
    }
}

TEST_F(Faults, AValueNestedTooDeeplyInTheStoredRecordCostsThatValueAlone) {
    LaunchToHome();
    mDriver->Pass(12);
    GlobalData::AddCoin(345 - GlobalData::Coins(), false);
    const std::string record = GlobalData::_GameRecord().ToJson();
    const GameRecord progress = GlobalData::_GameRecord();
    Quit();
    for (const std::string& deep : DeeplyNestedObjects()) {
        const std::string shown = deep.substr(0, 24);
        LaunchToHome();
        // The record's own members first, then the deep one, behind its comments.
        Prefs::Instance().SetString("vorn_Record", record.substr(0, record.size() - 1) + "," + deep.substr(1));
        mDriver->Frames(1);
        Quit();

        Launch();
        EXPECT_FALSE(ShownWhileRunning(300, "could not be read")) << shown;
        EXPECT_TRUE(GlobalData::_GameRecord() == progress) << shown;
        EXPECT_EQ(GlobalData::CurrentLevel(), 13) << shown;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("values nested too deeply: 1,"))) << shown;
        Quit();

        LaunchToHome();
        EXPECT_TRUE(GlobalData::_GameRecord() == progress) << "stored again without the damage: " << shown;
        Quit();
    }
}

/// Permissions do not bind root, who runs the tests in CI. Without these powers, root is held to them like any owner.
/// Taking another user's id instead would fail wherever that user cannot reach the build.
void GiveUpPowersOverFiles() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) _exit(98);
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[power / 32].effective &= ~(1u << (power % 32));
    }
    if (syscall(SYS_capset, &header, data) != 0) _exit(99);
}

/// Folders and files below `root`, `root` included, set to `folders` and `files`.
void SetPermissions(const fs::path& root, fs::perms folders, fs::perms files) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        fs::permissions(entry.path(), entry.is_directory() ? folders : files);
    }
    fs::permissions(root, folders);
}

TEST_F(Faults, AReadOnlyProfileIsPlayedWithAWarningAndLeftAsItWas) {
    const auto playAsAGuest = [&] {
        SetPermissions(mFolder.Path(), fs::perms(0555), fs::perms(0444));
        if (geteuid() == 0) GiveUpPowersOverFiles();
        Launch();
        mDriver->Wait("UIMainPanel");
        const bool loaded = GlobalData::_GameRecord().ToJson() == mBefore;
        mDriver->Grant("1001:1000");
        const bool told = ShownWhileRunning(120, kUnsaved);
        _exit(loaded && told ? 0 : 1);
    };
    EXPECT_EXIT(playAsAGuest(), testing::ExitedWithCode(0), "Cannot save");
    SetPermissions(mFolder.Path(), fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RecordAfterwards(), mBefore);
}

}  // namespace
}  // namespace vorn
