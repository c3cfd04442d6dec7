/*
 * Loads packed templates and tables through the game's own readers and gathers what is wrong with
 * them. The names that may be referred to are collected first, by kind; the readers then pass the
 * references they meet to a look-up that compares them with these sets. Faults are thrown as
 * exceptions and caught close to their source, which lets the run go on to the next item. The
 * language table is also searched for characters that no font can draw.
 */
#include "check_assets/asset_check.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "data/tables/table_manager.h"
#include "engine/core/utf8.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/template.h"
#include "pack/atlas.h"
#include "pack/files.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

std::string RowId(const Field& row) {
    std::string id;
    Fields(row).Require("ID", id);
    return id;
}

// Good for one run: Run is called on a temporary and moves the list of problems out of it.
class AssetCheck {
public:
    explicit AssetCheck(fs::path resources) : mResources(std::move(resources)) {
        // Filled before the checks begin, because templates and tables may name things from other
        // files. A fault met here, such as a missing sound table, is not turned into a line: it
        // leaves the constructor as an exception.
        mKnown = {
            {Reference::Sprite, {"sprite", SpriteNames()}},
            {Reference::Texture, {"texture", FileNames(".png")}},
            {Reference::Template, {"template", FileNames(".prefab")}},
            {Reference::Sound, {"sound", RowIds(Table_Sound())}},
            {Reference::TextId, {"text", RowIds(Table_Language())}},
            {Reference::SoundFile, {"sound file", FileNames(".mp3")}},
            {Reference::TextFile, {"text file", FileNames(".txt")}},
        };
    }

    std::vector<std::string> Run() && {
        for (const std::string& name : mKnown.at(Reference::Template).names) Attempt([&] { CheckTemplate(name); });
        // Each table has its own Attempt, so one that cannot be read costs one line and the others
        // are still checked.
        for (const auto& table : TableManager::CreateTables()) Attempt([&] { CheckTable(*table); });
        ForEachRow(Table_Language(), [this](const Field& row) { CheckGlyphs(row); });
        return std::move(mProblems);
    }

private:
    using Names = std::set<std::string>;
    struct Known {
        std::string_view noun;
        Names names;
    };

    /// Notes the fault that `check` throws, so that one does not hide the next.
    void Attempt(const std::function<void()>& check) {
        // Other exception types pass through and end the whole check.
        try {
            check();
        } catch (const std::runtime_error& fault) {
            mProblems.emplace_back(fault.what());
        }
    }

    // Goes through Attempt so that the text comes from the field itself, and so that the caller
    // carries on: a template with two unknown sprites gives two lines.
    void Report(const Field& field, std::string_view problem) {
        Attempt([&] { field.Fail(problem); });
    }

    void CheckTemplate(const std::string& name) const {
        Template("assets/templates/" + name + ".json", pack::ReadFile(mResources / (name + ".prefab"))).Check(mLookUp);
    }

    void CheckTable(TableBasic& table) const {
        table.Read(ReadTable(table).Root({.strict = true, .checkReference = &mLookUp}));
    }

    void CheckGlyphs(const Field& row) {
        row.ForEachMember([&](const std::string&, const Field& text) {
            for (const char32_t code : DecodeUtf8(text.As<std::string>())) {
                if (IsBlank(code) || Font::Instance().HasGlyph(code)) continue;
                // Leaves after the first missing character, so a text gives at most one line; the
                // row's other texts are still searched. The code is padded to four digits, as in
                // U+00E9.
                return Report(text,
                              fmt::format("no font has U+{:04X}, in the text \"{}\"", uint32_t{code}, RowId(row)));
            }
        });
    }

    Document ReadTable(const TableBasic& table) const {
        const fs::path file = mResources / (table.AssetPath() + ".asset");
        if (!fs::exists(file)) throw DataError(table.mTableName() + ": the table is missing");
        return {table.mTableName(), pack::ReadFile(file)};
    }

    void ForEachRow(const TableBasic& table, const std::function<void(const Field&)>& visit) const {
        const Document document = ReadTable(table);
        const Field rows = document.Root();
        for (size_t index = 0; index < rows.Size(); ++index) visit(rows.At(index));
    }

    Names RowIds(const TableBasic& table) const {
        Names ids;
        ForEachRow(table, [&](const Field& row) { ids.insert(RowId(row)); });
        return ids;
    }

    // The names carry no extension, which is why CheckTemplate puts `.prefab` back on.
    Names FileNames(std::string_view extension) const {
        Names names;
        for (const fs::path& file : pack::ListFiles(mResources, extension)) {
            names.insert(pack::NameBelow(mResources, file));
        }
        return names;
    }

    Names SpriteNames() const {
        // Sprites are not files of their own: their names are the members of the atlas's "sprites"
        // object.
        const std::string path = fmt::format("{}.asset", pack::kAtlasPath);
        const Document atlas(path, pack::ReadFile(mResources / path));
        const Field sprites = Fields(atlas.Root()).Find("sprites").value();
        Names names;
        sprites.ForEachMember([&](const std::string& name, const Field&) { names.insert(name); });
        return names;
    }

    fs::path mResources;
    std::map<Reference, Known> mKnown;
    std::vector<std::string> mProblems;
    // Holds `this`, so a copy of the checker would still report to the first one.
    const std::function<void(Reference, const std::string&, const Field&)> mLookUp =
        [this](Reference kind, const std::string& name, const Field& field) {
            // A new kind of Reference needs an entry in mKnown: `at` throws std::out_of_range for
            // a kind without one, and Attempt catches runtime errors only.
            const Known& known = mKnown.at(kind);
            if (!known.names.contains(name)) Report(field, fmt::format("there is no {} \"{}\"", known.noun, name));
        };
};

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& resources) {
    return AssetCheck(resources).Run();
}

}  // namespace vorn
