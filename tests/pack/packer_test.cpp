/*
 * Runs the packer on small projects built in temporary folders and checks what lands on disk.
 * Project writes the sources, Pack() turns them into loose resources and zip bundles under "out",
 * and the tests read these back through Resource(), Archive() and Bundles(). A test writes its
 * files first and packs afterwards. A second Pack() on the same Project is a repack, since the
 * output and cache folders stay the same.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include "pack/bitmap.h"
#include "pack/pack_error.h"
#include "support/temp_folder.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A drawing whose left half is filled.
std::string Svg(int width, int height, std::string_view fill, std::string_view attributes = "") {
    // The attributes land inside the svg tag, which is how a test adds data-slice. With a width of
    // 10, pixels 0 to 4 are filled and 5 to 9 stay transparent, so one drawing gives both an
    // opaque and a transparent edge.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>
                          <rect width="50%" height="100%" fill="{}"/></svg>)",
                       width, height, attributes, fill);
}

// A project folder with the least content the tests pack. Each object has a folder of its own, so
// nothing carries over from one test or fault case to the next.
class Project : public TempFolder {
public:
    Project() {
        fs::create_directory(Path() / "generated");
        // Other languages are held against these two texts: the fault cases count on "Level"
        // having two placeholders and on "Ok" being required.
        Write("assets/texts/en.json", R"({"Level": "Level {0} of {1}", "Ok": "OK"})");
    }

    void Pack() const { pack::Pack({Path() / "assets", {Path() / "generated"}, Path() / "out", Path() / "cache"}); }
    std::string Resource(const std::string& path) const { return Read("out/Resources/" + path); }
    fs::path Archive(const std::string& name) const { return Path() / "out/AssetBundle" / name; }

    /// The manifest's bundles by name.
    std::map<std::string, json> Bundles() const {
        // The archive is opened for reading and released with zip_discard, which closes it without
        // writing anything back.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
            zip_open(Archive("assets.resources.manifest.asset").c_str(), ZIP_RDONLY, nullptr), zip_discard);
        // Declared after the archive, so it is destroyed first: the entry is closed while the
        // archive it belongs to is still open.
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
            zip_fopen(zip.get(), "Assets/Resources/Manifest.asset", 0), zip_fclose);
        // Room for 65536 bytes, then cut to the number zip_fread returns. A longer manifest would
        // lose its end and fail to parse, so this has to grow with the test projects.
        std::string text(1 << 16, '\0');
        text.resize(zip_fread(entry.get(), text.data(), text.size()));

        const json manifest = json::parse(text);
        std::map<std::string, json> bundles;
        for (const json& bundle : manifest["bundles"]) bundles[bundle["bundleName"]] = bundle;
        return bundles;
    }
};

// The position is read from the atlas, not assumed, so the packer may place Slab anywhere on the
// grid of four. The pixel at x - 4, y - 4 repeats the filled top left corner, so it is opaque red.
// The one at x + width + 3, y + height + 3 repeats the transparent bottom right corner: its alpha
// is 0 but its colour is still red, taken over from the filled half.
TEST(Packer, ASpriteLiesOnTheGridWithItsEdgesRepeatedAndItsColourBled) {
    const Project project;
    project.Write("assets/art/sprites/ui/Slab.svg", Svg(10, 6, "#ff0000", R"(data-slice="1 2 3 4")"));
    project.Write("assets/art/sprites/it's/Other.svg", Svg(30, 30, "#0000ff"));
    project.Pack();

    const json atlas = json::parse(project.Resource("UI/UIAtlas/Main.asset"));
    EXPECT_EQ(atlas["pages"], json({"UI/UIAtlas/Main0"}));
    EXPECT_EQ(atlas["sprites"]["Slab"]["slice"], json({1, 2, 3, 4}));
    const auto [x, y, width, height] = atlas["sprites"]["Slab"]["rect"].get<std::array<int, 4>>();
    EXPECT_EQ(std::tuple(x % 4, y % 4, width, height), std::tuple(0, 0, 10, 6));
    const Bitmap page = Bitmap::FromPng(project.Resource("UI/UIAtlas/Main0.png"));
    EXPECT_EQ(page.At(x - 4, y - 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(page.At(x + width + 3, y + height + 3), (Pixel{255, 0, 0, 0}));
}

// With a margin of 4 on both sides, 2040 pixels take 4 + 2040 + 4 = 2048, the full side of a page.
// Wide therefore needs a whole row and Tall a whole column, and these would cross on a shared
// page.
TEST(Packer, SpritesThatDoNotFitGoToAnotherPage) {
    const Project project;
    project.Write("assets/art/sprites/Wide.svg", Svg(2040, 8, "red"));
    project.Write("assets/art/sprites/Tall.svg", Svg(8, 2040, "blue"));
    project.Pack();

    const json sprites = json::parse(project.Resource("UI/UIAtlas/Main.asset"))["sprites"];
    EXPECT_NE(sprites["Wide"]["page"], sprites["Tall"]["page"]);
    EXPECT_EQ(Bitmap::FromPng(project.Resource("UI/UIAtlas/Main1.png")).Width(), 2048);
}

// German comes from de.json, while Korean, which has no file here, falls back to the English "OK".
// The German "Level" names its placeholders in reverse order, which the packer accepts.
TEST(Packer, ALanguageWithoutAFileShowsEnglish) {
    const Project project;
    project.Write("assets/texts/de.json", R"({"Level": "Von {1}: {0}", "Ok": "Gut"})");
    project.Pack();

    const json row = json::parse(project.Resource("TableConfige/Table_Language.asset"))[1];
    EXPECT_EQ(row.size(), 13u);
    EXPECT_EQ(row["ID"], "Ok");
    EXPECT_EQ(row["German"], "Gut");
    EXPECT_EQ(row["Korean"], "OK");
}

// The project has no Slab drawing, so naming a sprite is enough to make the bundle depend on the
// atlas. The picture sits in a child node, which shows that children are searched too.
TEST(Packer, TemplatesDependOnThePicturesTheyNameAndCrowdedFoldersAreSplit) {
    const Project project;
    project.Write("assets/art/textures/UI/UITexture/Sky.svg", Svg(4, 4, "blue"));
    project.Write("assets/templates/Game/Grid.json",
                  R"({"Sprite": {"sprite": "Slab"}, "children": [{"Picture": {"path": "UI/UITexture/Sky"}}]})");
    // One file more than a hundred. The last bundle holds just 101.txt, so the files are taken in
    // number order: sorted as text, 99.txt would come last.
    for (int level = 1; level <= 101; ++level) project.Write(fmt::format("generated/LevelDatas/{}.txt", level), "{}");
    project.Pack();

    const auto bundles = project.Bundles();
    EXPECT_EQ(bundles.at("assets.resources.game")["depends"],
              json({"assets.resources.ui.uiatlas", "assets.resources.ui.uitexture"}));
    EXPECT_EQ(bundles.at("assets.resources.leveldatas.1")["assets"],
              json::parse(R"([{"path": "LevelDatas/101.txt"}])"));
}

TEST(Packer, ARepackFollowsEditsAndRemovalsAndLeavesTheRestAlone) {
    const Project project;
    project.Write("assets/art/textures/Sky.svg", Svg(4, 4, "#0000ff"));
    const fs::path sound = project.Write("assets/sound/Hit.mp3", "tick");
    project.Pack();
    // The archives are dated back an hour so that a rewrite shows in their time. Two packs in
    // quick succession could otherwise leave times too close to tell apart.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(project.Archive("assets.resources.tableconfige"), longAgo);
    fs::last_write_time(project.Archive("assets.resources"), longAgo);

    project.Write("assets/art/textures/Sky.svg", Svg(4, 4, "#00ff00"));
    fs::remove(sound);
    project.Pack();

    EXPECT_EQ(Bitmap::FromPng(project.Resource("Sky.png")).At(0, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_GT(fs::last_write_time(project.Archive("assets.resources")), longAgo);
    // Not compared for equality, because a file system may store a time more coarsely than it was
    // given.
    EXPECT_LE(fs::last_write_time(project.Archive("assets.resources.tableconfige")), longAgo);
    EXPECT_FALSE(fs::exists(project.Archive("assets.resources.sound")));
    EXPECT_FALSE(fs::exists(project.Path() / "out/Resources/Sound/Hit.mp3"));
}

// Each case adds one faulty file to a fresh project. The output folder must not even exist
// afterwards, so faults have to be found before the first write. In the slice case, two opposite
// borders of 5 make 10 pixels on a drawing of 8. The width 2041 is one more than a page can take
// with its margins. The last case supplies a table that the packer also builds from the texts.
TEST(Packer, AFaultIsReportedWithItsFileAndFieldAndNothingIsWritten) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"assets/texts/fr.json", R"({"Level": "{0} {1}"})", "fr.json: Ok: is missing"},
        {"assets/texts/fr.json", R"({"Level": "{0}", "Ok": ""})", "fr.json: Level: must have the placeholders"},
        {"assets/texts/fr.json", R"({"Level": "{0}{1}", "Ok": "", "Old": ""})", "fr.json: Old: is not in en.json"},
        {"assets/texts/xx.json", "{}", "xx.json: is not one of the game's languages"},
        {"assets/tables/Table_A.json", R"([{"ID": "1"}, {"ID": "1"}])", "Table_A.json: row 2: ID: an earlier row"},
        {"assets/tables/Table_A.json", R"([{"ID": 1}])", "Table_A.json: row 1: ID: must be a text"},
        {"assets/art/sprites/A.svg", Svg(8, 8, "red", R"(data-slice="1 2 3")"), "A.svg: data-slice: must be four"},
        {"assets/art/sprites/A.svg", Svg(8, 8, "red", R"(data-slice="5 0 5 0")"), "A.svg: data-slice: the borders"},
        {"assets/art/sprites/A.svg", Svg(2041, 8, "red"), "A.svg: 2041 x 8 is too large"},
        {"assets/art/sprites/A.svg", "<svg", "A.svg: rsvg-convert cannot render it"},
        {"generated/TableConfige/Table_Language.asset", "[]", "Table_Language.asset has two sources"},
    };
    for (const auto& [file, content, message] : cases) {
        const Project project;
        project.Write(file, content);
        EXPECT_THAT([&] { project.Pack(); }, ThrowsMessage<PackError>(HasSubstr(message)));
        EXPECT_FALSE(fs::exists(project.Path() / "out"));
    }
}

}  // namespace
}  // namespace vorn::pack
