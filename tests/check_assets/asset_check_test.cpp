/*
 * Checks that CheckAssets finds broken names, unknown keys and characters without a font in a
 * folder of resources. The fixture writes a small set of assets with one known sprite, texture,
 * sound and text; a test then adds or replaces one file and compares the full list of problems
 * that comes back. Namer is a component made for these tests, so that a single template can refer
 * to things of different kinds.
 */
#include "check_assets/asset_check.h"

#include <gmock/gmock.h>

#include "data/tables/table_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Names one thing of every kind.
class Namer : public Component {
    // One string serves the five calls, since the names are only checked and not kept. The
    // mixed-up template below expects its problems in the order of these calls.
    void Read(Fields& fields) override {
        std::string name;
        fields.Named(Reference::Sprite, "sprite", name);
        fields.Named(Reference::Texture, "texture", name);
        fields.Named(Reference::Template, "template", name);
        fields.Named(Reference::Sound, "sound", name);
        fields.Named(Reference::TextId, "text", name);
        Node* node = nullptr;
        fields("node", node);
    }
};
VORN_COMPONENT(Namer);

class AssetCheckTest : public testing::Test {
protected:
    // The empty row lists must come first, because the sound and language tables are then written
    // again with a row each. In the other order the loop would wipe those rows.
    AssetCheckTest() {
        for (const auto& table : TableManager::CreateTables()) mResources.Write(table->AssetPath() + ".asset", "[]");
        mResources.Write("UI/UIAtlas/Main.asset", R"({"sprites": {"Slab": {}}})");
        mResources.Write("UI/UITexture/Cup.png", "");
        mResources.Write("Sound/hit.mp3", "");
        mResources.Write("TableConfige/Table_Sound.asset", R"([{"ID": "Hit", "AssetPath": "Sound/hit"}])");
        mResources.Write("TableConfige/Table_Language.asset", R"([{"ID": "Ok", "English": "OK\n", "Korean": "확인"}])");
    }

    // Writes one file over the basic set and checks the whole folder, not just that file. Earlier
    // files stay for the rest of the test, so a later call with the same path replaces what the
    // one before it wrote.
    std::vector<std::string> CheckWith(const std::string& path, std::string_view content) const {
        mResources.Write(path, content);
        return CheckAssets(mResources.Path());
    }

private:
    TempFolder mResources;
    Engine mEngine;
};

TEST_F(AssetCheckTest, EveryNameInATemplateMustExistAsItsOwnKind) {
    // The template names itself, "UI/View", so no second template is needed.
    EXPECT_THAT(CheckWith("UI/View.prefab", R"({"Namer": {"sprite": "Slab", "texture": "UI/UITexture/Cup",
                                                "template": "UI/View", "sound": "Hit", "text": "Ok"}})"),
                IsEmpty());
    // These names all exist, but as another kind: "Ok" is a text, "Slab" a sprite,
    // "UI/UITexture/Cup" a texture and "Hit" a sound. "Sound/hit" is the path of the sound whose
    // ID is "Hit", and a sound is looked up by ID.
    EXPECT_THAT(
        CheckWith("UI/View.prefab", R"({"Namer": {"sprite": "Ok", "texture": "Slab",
                                                "template": "UI/UITexture/Cup", "sound": "Sound/hit", "text": "Hit"}})"),
        ElementsAre(R"(assets/templates/UI/View.json: Namer.sprite: there is no sprite "Ok")", HasSubstr("no texture"),
                    HasSubstr("no template"), HasSubstr("no sound"), HasSubstr("no text ")));
}

TEST_F(AssetCheckTest, ATemplateThatTheEngineCannotReadIsReported) {
    // The last message is matched only as far as the place it names, so its wording may change.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Nmaer": {}})", "View.json: Nmaer: unknown component"},
        {R"({"Namer": {"spirte": "Slab"}})", "View.json: Namer.spirte: unknown key"},
        {R"({"Namer": {"node": "Title"}})", "View.json: Namer.node: "},
    };
    for (const auto& [source, problem] : cases) {
        EXPECT_THAT(CheckWith("View.prefab", source), ElementsAre(HasSubstr(problem)));
    }
}

TEST_F(AssetCheckTest, EveryNameInATableMustExistUnlessItIsEmpty) {
    // Rows count from zero, so [1] is the row with ID "2". An icon is looked up under
    // UI/UITexture/: "Cup" is found there, while "Slab" is a sprite and is not. Neither an empty
    // nor an absent Info is a problem.
    EXPECT_THAT(CheckWith("TableConfige/Table_Achi.asset", R"([{"ID": "1", "Icon": "Cup", "Flag": "Ok", "Info": ""},
                                                               {"ID": "2", "Icon": "Slab", "Flag": "Lost"}])"),
                ElementsAre(R"(Table_Achi: [1].Icon: there is no texture "UI/UITexture/Slab")",
                            R"(Table_Achi: [1].Flag: there is no text "Lost")"));
}

TEST_F(AssetCheckTest, ATableMayHaveOnlyTheColumnsOfItsRows) {
    // The value is empty, yet the key is reported: a wrong column name counts even when it holds
    // nothing.
    EXPECT_THAT(CheckWith("TableConfige/Table_Sign.asset", R"([{"ID": "1", "Adward": ""}])"),
                ElementsAre("Table_Sign: [0].Adward: unknown key"));
}

TEST_F(AssetCheckTest, ACharacterThatNoFontHasIsReported) {
    EXPECT_THAT(
        CheckWith("TableConfige/Table_Language.asset", R"([{"ID": "Ok", "Russian": "Да", "French": "\u0e01"}])"),
        ElementsAre("Table_Language: [0].French: no font has U+0E01, in the text \"Ok\""));
}

}  // namespace
}  // namespace vorn
