#pragma once
#include "engine/core/asset.h"
#include "engine/scene/node.h"

namespace vorn {

/// A tree of nodes with components, described in JSON, from which any number of copies can be made.
///
///     {"name": "Ok", "pos": [0, -200], "scale": 1, "rotation": 0, "active": true, "layer": "UI", "tag": "",
///      "Sprite": {"sprite": "Slab"}, "children": []}
///
/// A key that starts with a capital is a component. The root's name defaults to the file's.
class Template : public Asset {
public:
    static constexpr std::string_view kExtension = ".prefab";

    Template(std::string path, std::string_view bytes) : Asset(std::move(path)), mDocument(Path(), bytes) {}

    /// A new tree as the last child of `parent`. A faulty template logs an error and gives null.
    Node* Instantiate(Node& parent) const;

    /// Reads the whole template without bringing it to life. Throws `DataError`.
    void Check(const std::function<void(Reference, const std::string&, const Field&)>& checkReference) const;

private:
    Document mDocument;
};

/// Another instance of a node that came from a template, under `parent`. It is built from the template again, so of
/// what has changed since, it takes over only the node's own name, place and active flag. Null for other nodes.
Node* Copy(Node& parent, const Node& original);

/// The same, giving the copy's own T.
template <std::derived_from<Component> T>
T* Copy(Node& parent, const T& original) {
    Node* copy = Copy(parent, original.GetNode());
    return copy ? copy->Get<T>() : nullptr;
}

}  // namespace vorn
