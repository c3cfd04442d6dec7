/*
 * Checks how sprites are looked up in an atlas and how damaged pictures are handled. Asset loading
 * is replaced by a lambda over a map of file contents, so a test decides when an archive appears,
 * and SmallPng supplies real PNG bytes.
 */
#include "engine/render/atlas.h"

#include <fstream>
#include <iterator>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AtlasTest = EngineTest;

std::string SmallPng() {
    const TempFolder folder;
    const auto file = folder.Path() / "picture.png";
    Image({16, 8}, 0x80112233).SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(AtlasTest, WaitsForTheArchivesAndReportsAMissingSpriteOnce) {
    std::map<std::string, std::string> files;
    AssetSource::Instance().load = [&](const std::string& path, const AssetType& type) {
        return files.contains(path) ? type.decode(path, files[path]) : nullptr;
    };
    Atlas& atlas = Atlas::Instance();
    // This lookup comes before the archive exists and must not be logged as an error, or the count
    // at the end would be off.
    EXPECT_EQ(atlas.Find("Slab"), nullptr);

    files["Page"] = SmallPng();
    files["UI/UIAtlas/Main"] =
        R"({"pages": ["Page"], "sprites": {"Slab": {"rect": [4, 0, 8, 6], "slice": [1, 2, 3, 4]}}})";
    RunFrames();
    const TextureRegion* slab = atlas.Find("Slab");
    ASSERT_NE(slab, nullptr);
    // The rect in the file is place and size, while texels holds two corners: 4 + 8 = 12.
    EXPECT_EQ(slab->texels, (Rect{{4, 0}, {12, 6}}));
    EXPECT_EQ(slab->slice, (TextureRegion::Slice{1, 2, 3, 4}));
    EXPECT_EQ(slab->texture->Decode().At(15, 7), 0x80112233);

    for (const char* name : {"Slob", "Slob", ""}) EXPECT_EQ(atlas.Find(name), nullptr);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Slob")));
}

TEST_F(AtlasTest, ADamagedPictureIsRefusedOrReported) {
    std::string png = SmallPng();
    EXPECT_THROW(Texture("Cut.png", png.substr(0, png.size() / 2)), DataError);
    EXPECT_THROW(Texture("Text.png", "not a picture"), DataError);

    // Skips the four letters of the tag and the two bytes of the zlib header to damage the
    // compressed data itself. The constructor accepts this; the pixel then reads as 0 and the
    // error is logged.
    png[png.find("IDAT") + 6] ^= 0x55;
    EXPECT_EQ(Texture("Bent.png", png).Decode().At(15, 7), 0);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Bent.png")));
}

}  // namespace
}  // namespace vorn
