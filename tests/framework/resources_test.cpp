/*
 * Exercises the asset manager on real archives and loose files in a temporary folder. The fixture
 * writes a manifest and zips, some of them damaged on purpose; a test then calls Start and loads
 * at once or in the background. Background loads finish inside Update, so tests count frames, and
 * LoadLater notes each arrival in mArrived. Users reads a bundle's count, which shows whether
 * handles gave back exactly what they took.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/notice.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "framework/resources/asset_utility.h"
#include "framework/resources/bundle_mngr.h"
#include "pack/zip_writer.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Beside two good bundles it lists ones that must fail. "Game" is found as "game", but orphan's
// dependency is looked up as written and misses. ring depends on itself, absent has no archive,
// and unpacked.txt is listed without being in its zip.
constexpr std::string_view kManifest = R"({"bundles": [
    {"bundleName": "Game", "assets": [{"path": "a.txt"}, {"path": "b.txt"}, {"path": "Grid.prefab"},
                                      {"path": "Garbled.prefab"}, {"path": "unpacked.txt"}], "depends": ["base"]},
    {"bundleName": "base", "assets": [{"path": "c.txt"}, {"path": "0.txt"}, {"path": "1.txt"}, {"path": "2.txt"},
        {"path": "3.txt"}, {"path": "4.txt"}, {"path": "5.txt"}, {"path": "6.txt"}, {"path": "7.txt"},
        {"path": "8.txt"}, {"path": "9.txt"}]},
    {"bundleName": "absent", "assets": [{"path": "absent.txt"}], "depends": ["base"]},
    {"bundleName": "cut", "assets": [{"path": "cut.txt"}], "depends": ["base"]},
    {"bundleName": "flipped", "assets": [{"path": "flipped.png"}], "depends": ["base"]},
    {"bundleName": "orphan", "assets": [{"path": "orphan.txt"}], "depends": ["base", "Game"]},
    {"bundleName": "ring", "assets": [{"path": "ring.txt"}], "depends": ["base", "ring"]}]})";

/// Remembers the thread that decoded it.
struct ThreadProbe : Asset {
    // The same extension as the text files, so asking for "a" decodes a.txt through this type.
    static constexpr std::string_view kExtension = ".txt";
    ThreadProbe(std::string path, std::string_view) : Asset(std::move(path)) {}
    std::thread::id thread = std::this_thread::get_id();
};

class ResourcesTest : public testing::Test, public Trackable {
protected:
    // Prepares the files without starting the manager, so a test can still replace the manifest or
    // choose another back end first.
    ResourcesTest() {
        Log::Reset();
        Device::Instance().dataFolder = mData.Path();
        WriteManifest(kManifest);
        WriteArchive("game",
                     {{"a.txt", "A"}, {"b.txt", "B"}, {"Grid.prefab", R"({"pos": [3, 4]})"}, {"Garbled.prefab", "{"}});
        pack::ZipEntries base = {{"c.txt", "C"}};
        for (int number = 0; number < 10; ++number) base[std::to_string(number) + ".txt"] = "digit";
        WriteArchive("base", base);

        WriteArchive("flipped", {{"flipped.png", "PICTURE"}});
        std::string zip = mData.Read("AssetBundle/flipped");
        // A zip keeps its directory at the end, so half of one cannot be opened at all.
        mData.Write("AssetBundle/cut", zip.substr(0, zip.size() / 2));
        // Turns the P into a Q, so the archive opens but the content no longer matches its
        // checksum. The search relies on the picture's bytes standing uncompressed in the zip.
        ++zip[zip.find("PICTURE")];
        mData.Write("AssetBundle/flipped", zip);
    }

    void WriteArchive(const std::string& name, const pack::ZipEntries& assets) const {
        pack::ZipEntries entries;
        // The manifest's "a.txt" is stored as "Assets/Resources/a.txt".
        for (const auto& [path, content] : assets) entries["Assets/Resources/" + path] = content;
        pack::WriteZip(mData.Path() / "AssetBundle" / name, entries);
    }

    void WriteManifest(std::string_view json) const {
        // The manifest is itself an asset, in an archive of its own.
        WriteArchive("assets.resources.manifest.asset", {{"Manifest.asset", json}});
    }

    static void Start() { ASSERT_TRUE(ResMngr::Instance().Init()); }

    static void Update(int frames) {
        while (frames-- > 0) ResMngr::Instance().Update();
    }

    // The path comes without its extension: "a" finds a.txt.
    static std::unique_ptr<Res> Load(const std::string& path) { return ResMngr::LoadAssetRes<TextAsset>(path); }

    std::unique_ptr<Res> LoadLater(const std::string& path) {
        // Notes the path as it was asked for. A load that fails notes nothing.
        return ResMngr::LoadAssetResAsync<TextAsset>(path,
                                                     {this, [this](Res& res) { mArrived.emplace_back(res.Path()); }});
    }

    /// The bundle's count, having checked that its archive is open just when it should be.
    static int Users(const std::string& name) {
        // Works with the archive back end only, since the cast throws for another, and only for
        // names the manifest lists.
        const Bundle& bundle = *dynamic_cast<BundleMngr&>(ResMngr::Instance()).FindBundle(name);
        // A request that is still opening the archive counts as open.
        EXPECT_EQ(bundle.nRef > 0, bundle.assetBundle || bundle.request) << name;
        return bundle.nRef;
    }

    /// Opening the archive, reading the asset, taking it, calling back.
    static constexpr int kLoadFrames = 4;

    // Declared before the engine and so destroyed after it: the files are there as long as the
    // engine is.
    TempFolder mData;
    Engine mEngine;
    std::vector<std::string> mArrived;
};

TEST_F(ResourcesTest, AnArchiveAndItsDependenciesStayOpenUntilTheLastHandleGoes) {
    Start();
    auto first = Load("a"), again = Load("a"), second = Load("b");
    EXPECT_EQ(first->As<TextAsset>()->Text(), "A");
    EXPECT_EQ(first->Asset(), again->Asset());
    // Both handles of "a" share one asset and one count, so a and b make two, and each brings one
    // count on base.
    EXPECT_EQ(std::pair(Users("game"), Users("base")), std::pair(2, 2));

    first->Dispose();
    // Disposing twice gives back once; otherwise the count that "again" relies on would be lost.
    first->Dispose();
    second.reset();
    // Only "a" is left, held by "again".
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 1u);
    EXPECT_EQ(std::pair(Users("game"), Users("base")), std::pair(1, 1));

    // Gives back the load while the handle object lives on; its later destruction must not give
    // back a second time.
    ResMngr::UnloadAssetRes(again.get());
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0u);
    EXPECT_EQ(std::pair(Users("game"), Users("base")), std::pair(0, 0));
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(ResourcesTest, ARecordGivesBackExactlyTheCountsItTookAtWhateverStageItIsJoinedOrReleased) {
    Start();
    // Holds base at one throughout, so whatever "a" takes there beyond that must be returned.
    const auto other = Load("c");
    // From 0, where no update has run, to 4, where the callback has come: five stages with three
    // ways of joining, 15 runs.
    for (int frames = 0; frames <= kLoadFrames; ++frames) {
        for (const std::string_view joined : {"not", "later", "at once"}) {
            SCOPED_TRACE(fmt::format("joined {} after {} frames", joined, frames));
            mArrived.clear();
            {
                // Lives only to the end of this block, so it is released at the stage the loop has
                // reached.
                const auto res = LoadLater("a");
                Update(frames);
                if (joined != "not") {
                    // Load finishes at once what the background load may have begun.
                    const auto second = joined == "later" ? LoadLater("a") : Load("a");
                    Update(kLoadFrames);
                    // Only background handles call back: two when both are, one when the second
                    // was loaded at once.
                    EXPECT_EQ(mArrived.size(), joined == "later" ? 2u : 1u);
                    // The second handle joins the record and adds no count of its own.
                    EXPECT_EQ(Users("game"), 1);
                }
            }
            mArrived.clear();
            // Gives work that was under way time to end: no callback may come, and the counts must
            // be back.
            Update(kLoadFrames);
            EXPECT_THAT(mArrived, IsEmpty());
            EXPECT_EQ(std::pair(Users("game"), Users("base")), std::pair(0, 1));
        }
    }
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(ResourcesTest, TenLoadsRunAtATimeInRequestOrderAndAlwaysTakeTheSameFrames) {
    Start();
    std::vector<std::unique_ptr<Res>> handles;
    // Ten digits from base fill the ten places; a and b from game have to wait.
    for (const char name : std::string_view("9876543210ab")) handles.push_back(LoadLater({name}));

    Update(kLoadFrames - 1);
    EXPECT_THAT(mArrived, IsEmpty());
    // The waiting loads have not even opened their archive.
    EXPECT_EQ(Users("game"), 0);
    Update(1);
    // All ten arrive in the fourth update, in the order of the requests and not of the names.
    EXPECT_THAT(mArrived, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
    // a and b began in the update that freed the places, so three more are enough: seven in all,
    // not eight.
    Update(kLoadFrames - 1);
    EXPECT_EQ(mArrived.size(), 12u);
}

TEST_F(ResourcesTest, BackgroundLoadsAreDecodedOffTheMainThread) {
    // Update no longer waits for the reads, so the number of frames is open and the loop below
    // runs until the asset or an error comes.
    ResMngr::Instance().SetWaitForReads(false);
    Start();
    AssetPtr<ThreadProbe> probe;
    ResMngr::LoadAssetAsync<ThreadProbe>("a", {this, [&](AssetPtr<ThreadProbe> loaded) { probe = loaded; }});
    while (!probe && Log::Errors().empty()) Update(1);
    ASSERT_TRUE(probe);
    EXPECT_NE(probe->thread, std::this_thread::get_id());
}

TEST_F(ResourcesTest, ACallbackMayReleaseItsHolderAndAskForALoadedAssetWhichComesInTheNextUpdate) {
    Start();
    // Keeps "a" loaded, so that later requests for it need no reading.
    const auto kept = Load("a");
    auto holder = ResMngr::CreateHolder();
    std::unique_ptr<Res> next;
    // Runs for the first arrival only: dropping the holder in the middle of a delivery must cancel
    // its two other callbacks.
    const Callback<AssetPtr<TextAsset>> onLoaded(this, [&] {
        mArrived.push_back("holder");
        holder.reset();
        next = LoadLater("a");
    });
    // Loads "b" beforehand, so all three requests below are for loaded assets.
    holder->LoadAsset<TextAsset>("b");
    for (const char* path : {"a", "a", "b"}) holder->LoadAssetAsync<TextAsset>(path, onLoaded);
    // Even a loaded asset does not call back from within the request.
    EXPECT_THAT(mArrived, IsEmpty());

    Update(1);
    // One entry and not three, and the load asked for in the callback is not served in the same
    // update.
    EXPECT_THAT(mArrived, ElementsAre("holder"));
    Update(1);
    EXPECT_THAT(mArrived, ElementsAre("holder", "a"));
}

TEST_F(ResourcesTest, AFailedLoadSaysWhyAndKeepsNoCount) {
    // Path, error, and the error in the background where its wording differs; nullptr means the
    // same. "A" fails although "a" exists, as case counts.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A", "Not find bundle where the asset : A.txt", "Not find bundle where the asset: A.txt"},
        {"absent", "LoadBundle file not find. /", "LoadBundleAsync file not find. /"},
        {"orphan", "Not find bundle : Game", nullptr},
        {"ring", "ring depends on itself", nullptr},
        {"cut", "cut is damaged", nullptr},
        {"flipped.png", "flipped is damaged or unreadable (CRC error)", nullptr},
        {"unpacked", "Cannot load 'unpacked", nullptr},
    };
    Start();
    for (const auto& [path, error, errorInBackground] : cases) {
        for (const bool background : {false, true}) {
            Log::Reset();
            const auto res = background ? LoadLater(path) : Load(path);
            // Matters to the background load, which fails during these updates; the other has
            // failed already.
            Update(kLoadFrames);
            EXPECT_TRUE(res->IsInvalid()) << path;
            // Exactly one error, so a failure is not reported again on its way up.
            EXPECT_THAT(Log::Errors(),
                        ElementsAre(HasSubstr(background && errorInBackground ? errorInBackground : error)));
            // A failure also gives back the dependencies it took.
            EXPECT_EQ(Users("base"), 0) << path;
        }
    }
    EXPECT_THAT(mArrived, IsEmpty());
    // Here the archive is sound and the content is at fault: "{" does not parse, so no asset comes
    // back.
    EXPECT_FALSE(ResMngr::LoadAsset<Template>("Garbled"));
    EXPECT_THAT(Log::Errors(), Contains(HasSubstr("Garbled.prefab: parse error")));
}

TEST_F(ResourcesTest, FailedLoadsLeaveTheirPlacesToOthers) {
    Start();
    // Replaces the good archive, so every asset of base fails.
    mData.Write("AssetBundle/base", "not an archive");
    std::vector<std::unique_ptr<Res>> failing;
    // Ten digits fail on the archive and ten letters are in no bundle, twice as many as may run at
    // a time. If failures kept their places, "c" could not begin.
    for (const char name : std::string_view("0123456789QRSTUVWXYZ")) failing.push_back(LoadLater({name}));
    Update(kLoadFrames);

    // The repaired archive is opened afresh: the earlier failure is not remembered.
    WriteArchive("base", {{"c.txt", "C"}});
    const auto res = LoadLater("c");
    Update(kLoadFrames);
    EXPECT_THAT(mArrived, ElementsAre("c"));
}

TEST_F(ResourcesTest, AnAssetThatIsReadOnceIsReleasedAlsoWhenTheActionThrows) {
    Start();
    // Throws the text itself, so "A" shows both that the action got the asset and that its
    // exception came through.
    const auto action = [](AssetPtr<TextAsset> text) { throw std::runtime_error(text->Text()); };
    EXPECT_THAT([&] { ResMngr::GlobalHolder().LoadAsset<TextAsset>("a", action); },
                testing::ThrowsMessage<std::runtime_error>("A"));
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0u);
}

TEST_F(ResourcesTest, ShutDownReportsHoldersAndHandlesThatWereLeftAndTheyMayOutliveIt) {
    Start();
    // This load goes unreported, and "b" is covered by its holder; the report gives the number of
    // holders and names the one loose handle.
    ResMngr::LoadAsset<TextAsset>("a");
    const auto first = ResMngr::CreateHolder(), second = ResMngr::CreateHolder();
    first->LoadAsset<TextAsset>("b");
    const auto leaked = Load("c");

    ResMngr::Instance().Fini();
    EXPECT_THAT(Log::Errors(),
                ElementsAre("<color=red>2 ResHolder not dispose yet.</color>", "<color=red>Asset 'c' leak.</color>"));
    // The handle and both holders are still alive here and are destroyed after the singletons they
    // came from.
    ResetSingletons();
    // The text stays readable as long as its handle lives.
    EXPECT_EQ(leaked->As<TextAsset>()->Text(), "C");
}

TEST_F(ResourcesTest, WithoutAReadableManifestItIsNeverReadyAndThePlayerIsTold) {
    // Valid JSON, but the name is a number, so the second error gives the exact place.
    WriteManifest(R"({"bundles": [{"bundleName": 7}]})");
    EXPECT_FALSE(ResMngr::Instance().Init());
    EXPECT_THAT(Log::Errors(), ElementsAre(_, HasSubstr("bundles[0].bundleName")));

    Log::Reset();
    // Now the manifest cannot be found at all; the error begins with the data folder.
    std::filesystem::remove_all(mData.Path() / "AssetBundle");
    EXPECT_FALSE(ResMngr::Instance().Init());
    EXPECT_FALSE(ResMngr::Instance().IsInited());
    EXPECT_THAT(Log::Errors(), ElementsAre(StartsWith("Init bundle manifest.asset failed. " + mData.Path().string())));
    // The player's notice is waiting apart from the log.
    EXPECT_TRUE(Notices::Instance().Take());
}

TEST_F(ResourcesTest, AnAssetInTwoBundlesComesFromTheFirst) {
    // The second bundle has no archive, so the load succeeds only if the first one serves it.
    WriteManifest(R"({"bundles": [{"bundleName": "game", "assets": [{"path": "a.txt"}]},
                                  {"bundleName": "absent", "assets": [{"path": "a.txt"}]}]})");
    Start();
    EXPECT_TRUE(ResMngr::LoadAsset<TextAsset>("a"));
    EXPECT_THAT(Log::Errors(), ElementsAre("dup asset name : a.txt"));
}

TEST_F(ResourcesTest, TheFolderBackEndLoadsLooseFilesBothWaysAndServesTheEngine) {
    GameConfig::Instance().resources = ResBackEnd::Folder;
    mData.Write("Resources/Notes/one.txt", "1");
    mData.Write("Resources/two.txt", "2");
    // Ready without a call to Init, as there is no manifest to read.
    EXPECT_TRUE(ResMngr::Instance().IsInited());
    // The engine's own asset source is served from the same folder.
    EXPECT_EQ(AssetSource::Instance().Load<TextAsset>("Notes/one")->Text(), "1");

    // "a" exists only in an archive, which this back end does not look into.
    const auto missing = LoadLater("a"), found = LoadLater("two");
    Update(kLoadFrames);
    EXPECT_THAT(mArrived, ElementsAre("two"));
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("a.txt cannot be opened")));
}

TEST_F(ResourcesTest, InstancePrefabMakesACopyUnderTheRootOrNothing) {
    Start();
    Node& root = Scene::Root().AddChild("Board");
    // Off the origin, so the copy's (3, 4) shows that the prefab's position is kept relative to
    // its parent.
    root.SetPosition({100, 100});
    EXPECT_FALSE(Helper::InstancePrefab("Missing", &root));
    const Node* copy = Helper::InstancePrefab("Grid", &root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(root.Find("Grid"), copy);
    EXPECT_EQ(copy->Position(), Vec2(3, 4));
    // The failed attempt left no node behind.
    EXPECT_EQ(root.Children().size(), 1u);
}

TEST(AssetUtility, DigestsWithMD5) {
    EXPECT_EQ(AssetUtility::StringFormatToMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(AssetUtility::StringFormatToMD5(""), "");
}

}  // namespace
}  // namespace vorn
