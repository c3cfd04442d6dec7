/*
 * Turns JSON descriptions into node trees, for new instances, copies and checks. Build queues each
 * component beside its description, then reads the fields; Start walks the same queue to create
 * the components, so it must follow a Build that succeeded on the same builder. Between the two,
 * callers settle the root's own values, and Check stops after Build.
 */
#include "engine/scene/template.h"

#include <cctype>

#include "engine/core/log.h"

namespace vorn {

/// Builds in three passes (nodes, fields, callbacks), so that a field may refer to anything in the tree and a
/// callback finds everything ready.
class TemplateBuilder {
public:
    /// Makes the tree under `parent`, not yet alive.
    Node& Build(const Field& description, Node& parent) {
        // BuildNode attaches the root before reading it, so a failure leaves a partial tree under
        // the parent. With 3 children beforehand the new root is the fourth, and resizing to 3
        // destroys it with everything below.
        const size_t siblings = parent.mChildren.size();
        try {
            Node& root = BuildNode(description, parent);
            for (const auto& [component, field] : mComponents) ReadFields(*component, field);
            return root;
        } catch (const DataError&) {
            parent.mChildren.resize(siblings);
            throw;
        }
    }

    void Start(Node& root) {
        for (const auto& [component, field] : mComponents) component->Create();
        root.RefreshActive();
    }

    static Node* Copy(Node& parent, const Node& original) {
        if (!original.mSourceDocument) return nullptr;
        TemplateBuilder builder;
        Node& copy = builder.Build(Field(*original.mSourceDocument, *original.mSource, {}), parent);
        // These overrides come before Start, so that the components' callbacks see the copy's
        // final values. They touch the root alone: nodes below it keep what the template says.
        copy.mName = original.mName;
        copy.mPosition = original.mPosition;
        copy.mScale = original.mScale;
        copy.mRotation = original.mRotation;
        copy.mActive = original.mActive;
        builder.Start(copy);
        return &copy;
    }

private:
    Node& BuildNode(const Field& description, Node& parent) {
        Node& node = parent.Adopt(std::make_unique<Node>(""));
        node.mSourceDocument = description.Source();
        node.mSource = &description.Value();

        Fields fields(description);
        ReadPlacement(fields, node);
        // The recursion stays ahead of the component loop, as it decides the callback order: for a
        // parent A with a child B, B's components are queued first.
        if (const auto children = fields.Find("children")) {
            for (size_t i = 0; i < children->Size(); ++i) BuildNode(children->At(i), node);
        }
        description.ForEachMember([&](const std::string& key, const Field& field) {
            // The cast matters, since isupper is undefined for a negative char. An empty key
            // yields the terminating zero and is passed over.
            if (!std::isupper(static_cast<unsigned char>(key[0]))) return;
            std::unique_ptr<Component> component = MakeComponent(key);
            if (!component) field.Fail("unknown component");
            mComponents.emplace_back(&node.Adopt(std::move(component)), *fields.Find(key));
        });
        fields.Finish();
        return node;
    }

    static void ReadPlacement(Fields& fields, Node& node) {
        fields("name", node.mName);
        fields("pos", node.mPosition);
        fields("scale", node.mScale);
        fields("rotation", node.mRotation);
        fields("active", node.mActive);
        fields("tag", node.mTag);
        const auto layer = fields.Find("layer");
        // Needs a node that already has its parent, whose layer must be settled first. That is why
        // placement is read before the children: under a root in "UI", a child without a "layer"
        // gets "UI" too, and hands it on.
        node.mLayer = layer ? Layer(layer->As<std::string>()) : node.mParent->mLayer;
    }

    static void ReadFields(Component& component, const Field& description) {
        ReadOptions options = description.Options();
        options.origin = &component.GetNode();
        Fields fields(Field(description.Source(), description.Value(), options));
        fields("enabled", component.mEnabled);
        component.Read(fields);
        fields.Finish();
    }

    /// Children's components come before their parent's.
    std::vector<std::pair<Component*, Field>> mComponents;
};

Node* Template::Instantiate(Node& parent) const {
    TemplateBuilder builder;
    Node* root = nullptr;
    try {
        root = &builder.Build(mDocument.Root({.strict = true}), parent);
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
        return nullptr;
    }
    // The fallback name must be there before Start, where callbacks may look at it. A path ending
    // in "Ok.prefab" gives "Ok".
    if (root->Name().empty()) root->SetName(std::filesystem::path(Path()).stem());
    builder.Start(*root);
    return root;
}

void Template::Check(const std::function<void(Reference, const std::string&, const Field&)>& checkReference) const {
    // A local parent, so the checked tree goes away with it on return. The components are never
    // created here.
    Node outsideTheScene("");
    TemplateBuilder().Build(mDocument.Root({.strict = true, .checkReference = &checkReference}), outsideTheScene);
}

Node* Copy(Node& parent, const Node& original) {
    try {
        return TemplateBuilder::Copy(parent, original);
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
        return nullptr;
    }
}

}  // namespace vorn
