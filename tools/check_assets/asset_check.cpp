#include "check_assets/asset_check.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/scene/template.h"
#include "pack/atlas.h"
#include "pack/files.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

/// What a name can stand for. Only tables name the last two.
enum class Kind { Sprite, Texture, Template, Sound, TextId, Clip, LevelFile };

/// A table column that names something, unless it is empty.
struct Column {
    std::string_view table;
    std::string_view name;
    Kind kind;
    std::string_view prefix = "";
};

constexpr Column kColumns[] = {
    {"Table_view", "AssetPath", Kind::Template},
    {"Table_Prop", "Icon", Kind::Sprite},
    {"Table_Prop", "AwardIcon", Kind::Sprite},
    {"Table_Level", "DataPath", Kind::LevelFile},
    {"Table_LevelGroup", "IconFlag", Kind::Sprite},
    {"Table_LevelGroup", "IconFlag", Kind::Texture, "UI/UITexture/"},
    {"Table_Sound", "AssetPath", Kind::Clip},
    {"Table_Shop", "AssetPath", Kind::Template},
    {"Table_Shop", "Effect", Kind::Template},
    {"Table_Shop", "RewardEffect", Kind::Template},
    {"Table_Shop", "Flag", Kind::TextId},
    {"Table_Ball", "Icon", Kind::Sprite},
    {"Table_Achi", "Icon", Kind::Texture, "UI/UITexture/"},
    {"Table_Achi", "Flag", Kind::TextId},
    {"Table_Achi", "Info", Kind::TextId},
    {"Table_Des", "Icon", Kind::Sprite},
    {"Table_Des", "Info", Kind::TextId},
    {"Table_Gift", "Icon", Kind::Sprite},
    {"Table_Gift", "LanText", Kind::TextId},
};

Kind KindOf(Reference reference) {
    switch (reference) {
        case Reference::Sprite:
            return Kind::Sprite;
        case Reference::Texture:
            return Kind::Texture;
        case Reference::Template:
            return Kind::Template;
        case Reference::Sound:
            return Kind::Sound;
        case Reference::TextId:
            break;
    }
    return Kind::TextId;
}

class AssetCheck {
public:
    explicit AssetCheck(fs::path resources) : mResources(std::move(resources)) {
        mKnown = {
            {Kind::Sprite, {"sprite", SpriteNames()}},
            {Kind::Texture, {"texture", FileNames(".png")}},
            {Kind::Template, {"template", FileNames(".prefab")}},
            {Kind::Sound, {"sound", RowIds("Table_Sound")}},
            {Kind::TextId, {"text", RowIds("Table_Language")}},
            {Kind::Clip, {"sound file", FileNames(".mp3")}},
            {Kind::LevelFile, {"level file", FileNames(".txt")}},
        };
    }

    std::vector<std::string> Run() && {
        for (const std::string& name : mKnown[Kind::Template].names) CheckTemplate(name);
        for (const Column& column : kColumns) CheckColumn(column);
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
        try {
            check();
        } catch (const DataError& fault) {
            mProblems.emplace_back(fault.what());
        }
    }

    void LookUp(Kind kind, const std::string& name, const Field& field) {
        const Known& known = mKnown[kind];
        if (known.names.contains(name)) return;
        Attempt([&] { field.Fail(fmt::format("there is no {} \"{}\"", known.noun, name)); });
    }

    void CheckTemplate(const std::string& name) {
        Attempt([&] {
            const Template prefab("assets/templates/" + name + ".json",
                                  pack::ReadFile(mResources / (name + ".prefab")));
            prefab.Check([this](Reference reference, const std::string& target, const Field& field) {
                LookUp(KindOf(reference), target, field);
            });
        });
    }

    void CheckColumn(const Column& column) {
        ForEachRow(column.table, [&](const Field& row) {
            const std::optional<Field> cell = Fields(row).Find(column.name);
            const std::string name = cell ? cell->As<std::string>() : "";
            if (!name.empty()) LookUp(column.kind, std::string(column.prefix) + name, *cell);
        });
    }

    void ForEachRow(std::string_view table, const std::function<void(const Field&)>& visit) {
        const fs::path file = mResources / fmt::format("TableConfige/{}.asset", table);
        if (!fs::exists(file)) return;
        const Document document(std::string(table), pack::ReadFile(file));
        const Field rows = document.Root();
        for (size_t index = 0; index < rows.Size(); ++index) Attempt([&] { visit(rows.At(index)); });
    }

    Names RowIds(std::string_view table) {
        Names ids;
        ForEachRow(table, [&](const Field& row) { ids.insert(Fields(row).Find("ID").value().As<std::string>()); });
        return ids;
    }

    Names FileNames(std::string_view extension) const {
        Names names;
        for (const fs::path& file : pack::ListFiles(mResources, extension))
            names.insert(pack::NameBelow(mResources, file));
        return names;
    }

    Names SpriteNames() const {
        const std::string path = fmt::format("{}.asset", pack::kAtlasPath);
        const Document atlas(path, pack::ReadFile(mResources / path));
        Names names;
        Fields(atlas.Root()).Find("sprites").value().ForEachMember([&](const std::string& name, const Field&) {
            names.insert(name);
        });
        return names;
    }

    fs::path mResources;
    std::map<Kind, Known> mKnown;
    std::vector<std::string> mProblems;
};

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& resources) {
    return AssetCheck(resources).Run();
}

}  // namespace vorn
