/*
 * Expands a template into one tree of nodes in which variables are replaced, pieces are put in
 * place of their uses and dropped children are gone. Expansion recurses: a node that uses a piece
 * starts from the expanded piece, lays its own fields over it and puts its own children into the
 * piece's slot. Variables are replaced in a whole file before its nodes are expanded, so
 * conditions and arguments already hold final values. The style and pieces are loaded once and
 * only read afterwards, which lets several threads expand files with one expander.
 */
#include "pack/template_expander.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "pack/files.h"
#include "pack/json_file.h"
#include "pack/pack_error.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;

/// How the expansion came to where it is: the way there for messages, and the pieces that are being expanded.
struct Trail {
    std::string where;
    std::vector<std::string> pieces;

    // Returns a copy, so a step into one child leaves no trace in the trail of its siblings.
    Trail Then(std::string_view step) const { return {fmt::format("{}: {}", where, step), pieces}; }
};

/// "$0.99" is a text like any other.
bool IsVariable(std::string_view text) {
    // The cast is needed because `isalpha` is undefined for negative values, which bytes outside
    // ASCII can have.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

// Replaces strings that are variables as a whole, at any depth. "$size" becomes the value with its
// own type, be it a number, an object or null, while "Size $size" stays as it is. The inserted
// value is not searched again.
void Substitute(Json& value, const Json& variables, const std::string& where) {
    if (value.is_structured()) {
        for (auto& [key, item] : value.items()) Substitute(item, variables, fmt::format("{}/{}", where, key));
    } else if (value.is_string() && IsVariable(value.get_ref<const std::string&>())) {
        const std::string name = value.get<std::string>().substr(1);
        if (!variables.contains(name)) Fail(where, "${} is neither a parameter nor in style.json", name);
        value = variables[name];
    }
}

/// Removes the key from the object and returns its value, or null.
Json Take(Json& object, const std::string& key) {
    if (!object.contains(key)) return nullptr;
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

/// Lays `over` on `base` key by key. Null stands for "not given", so that a parameter can be optional.
void Overlay(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (value.is_object()) {
            // A field that is missing or not an object gives way to an empty object first. Laying
            // {"size": {"w": 30}} on {"size": {"w": 10, "h": 20}} gives w 30 and h 20.
            if (!base[key].is_object()) base[key] = Json::object();
            Overlay(base[key], value);
        } else if (!value.is_null()) {
            // Arrays land here too: they replace the old value and are not merged.
            base[key] = value;
        }
    }
}

// Null, false and the empty text drop a node; a missing "if" or any other value, 0 included, keeps
// it. With "if" set to "$icon", a child thus vanishes when that parameter is null.
bool IsDropped(const Json& node) {
    if (!node.is_object() || !node.contains("if")) return false;
    const Json& condition = node["if"];
    return condition.is_null() || condition == false ||
           (condition.is_string() && condition.get_ref<const std::string&>().empty());
}

// Searches depth first, the node before its children, so the first mark wins. The pointer leads
// into `node` and holds only until the tree around it changes.
Json* FindSlot(Json& node) {
    if (node.contains("slot") && node["slot"] == true) return &node;
    if (!node.contains("children")) return nullptr;
    for (Json& child : node["children"]) {
        if (Json* slot = FindSlot(child)) return slot;
    }
    return nullptr;
}

}  // namespace

class TemplateExpander::Library {
public:
    explicit Library(const fs::path& assets) {
        if (fs::exists(assets / "style.json")) mStyle = ReadJsonObject(assets / "style.json");
        for (const fs::path& file : ListFiles(assets / "pieces", ".json")) {
            // Pieces go by their path without extension: `pieces/ui/Button.json` is used as
            // "ui/Button".
            mPieces[NameBelow(assets / "pieces", file)] = {file, ReadJsonObject(file)};
        }
    }

    Json ExpandFile(const fs::path& file) const {
        Json root = ReadJsonObject(file);
        if (!root.contains("name")) root["name"] = file.stem().string();
        // A template has no parameters, so only the style gives its variables values.
        Substitute(root, mStyle, file.string() + ": ");
        root = ExpandNode(std::move(root), {file.string()});
        // A mark that is left after expansion has no user whose children could fill it.
        if (FindSlot(root)) Fail(file.string(), "slot: only a piece can have one");
        return root;
    }

private:
    // NOLINTNEXTLINE(bugprone-exception-escape): moving a json throws nothing, though the check cannot see it
    struct Piece {
        fs::path file;
        Json source;
    };

    Json ExpandNode(Json source, const Trail& trail) const {
        if (!source.is_object()) Fail(trail.where, "a node must be an object");
        // `AppendChildren` has already judged the condition of a child; for the root of a template
        // or piece it has no effect.
        source.erase("if");
        // These keys steer the expansion and are taken out, so that the overlay below does not
        // copy them into the result.
        const Json children = Take(source, "children");
        const Json piece = Take(source, "use");
        const Json arguments = Take(source, "with");
        if (piece.is_null() && !arguments.is_null()) Fail(trail.where, "with: there is no \"use\" beside it");

        Json node = piece.is_null() ? Json::object() : ExpandPiece(piece, arguments, trail);
        // The user of a piece takes its slot; it stays open only if that user is itself marked as a slot.
        const bool staysOpen = Take(source, "slot") == true;
        Overlay(node, source);
        // Looked up before the node's own children are added, so that a slot among them is not
        // mistaken for the piece's. A node without a piece is its own slot.
        Json* marked = FindSlot(node);
        Json& slot = marked ? *marked : node;
        slot.erase("slot");
        if (staysOpen) slot["slot"] = true;
        // The children go behind those that the slot already has. They are expanded with the
        // user's trail, not the piece's, so a piece may be handed another use of itself as a
        // child.
        AppendChildren(slot, children, trail);
        return node;
    }

    void AppendChildren(Json& parent, const Json& children, const Trail& trail) const {
        if (!children.is_null() && !children.is_array()) Fail(trail.where, "children: must be an array");
        // Null has size 0, so a node without children skips the loop.
        for (std::size_t index = 0; index < children.size(); ++index) {
            const Json& child = children[index];
            // Skipped before it is expanded, so a piece that a dropped child names need not exist.
            // The index in messages still counts dropped children.
            if (IsDropped(child)) continue;
            const bool named = child.contains("name") && child["name"].is_string();
            const std::string step = named ? child["name"].get<std::string>() : fmt::format("children[{}]", index);
            parent["children"].push_back(ExpandNode(child, trail.Then(step)));
        }
    }

    Json ExpandPiece(const Json& name, const Json& arguments, const Trail& trail) const {
        const auto found = name.is_string() ? mPieces.find(name.get<std::string>()) : mPieces.end();
        if (found == mPieces.end()) Fail(trail.where, "use: there is no piece {}", name.dump());
        const auto& [id, piece] = *found;
        // The trail holds only the pieces open on the way here: A within B within A fails, while
        // two uses of A side by side are fine.
        if (std::ranges::count(trail.pieces, id)) Fail(trail.where, "use: the piece {} uses itself", name.dump());

        Trail inside = trail.Then(piece.file.string());
        inside.pieces.push_back(id);
        Json body = piece.source;
        // Taking the parameters out first keeps them from the result and from the replacement
        // below, which needs them bound.
        const Json variables = Bind(Take(body, "params"), arguments, inside);
        Substitute(body, variables, inside.where + ": ");
        if (!body.contains("name")) body["name"] = piece.file.stem().string();
        // A piece without a mark takes children at its root. If that root itself uses a piece, the
        // mark passes on to the inner piece's slot.
        if (!FindSlot(body)) body["slot"] = true;
        return ExpandNode(std::move(body), inside);
    }

    /// What `$names` mean inside a piece: the arguments, then the parameters' defaults, then the style.
    Json Bind(Json parameters, const Json& arguments, const Trail& trail) const {
        if (parameters.is_null()) parameters = Json::object();
        if (!parameters.is_object()) Fail(trail.where, "params: must be an object");
        if (!arguments.is_null() && !arguments.is_object()) Fail(trail.where, "with: must be an object");
        // Defaults may name style entries but not other parameters.
        Substitute(parameters, mStyle, trail.where + ": /params");
        for (const auto& [key, value] : arguments.items()) {
            if (!parameters.contains(key)) Fail(trail.where, "with: there is no parameter \"{}\"", key);
            // The argument's own variables were replaced in the file that wrote it. A null
            // argument also overrides the default, so the value counts as not given.
            parameters[key] = value;
        }
        Json variables = mStyle;
        // Parameters win over style entries of the same name.
        variables.update(parameters);
        return variables;
    }

    Json mStyle = Json::object();
    std::map<std::string, Piece> mPieces;
};

TemplateExpander::TemplateExpander(const fs::path& assets) : mLibrary(std::make_unique<Library>(assets)) {}

// Defined here because destroying the library needs its complete type, which only this file has.
TemplateExpander::~TemplateExpander() = default;

std::string TemplateExpander::Expand(const fs::path& file) const {
    return mLibrary->ExpandFile(file).dump();
}

}  // namespace vorn::pack
