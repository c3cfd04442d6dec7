#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/snapshot.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace vorn {

/// Whether a search goes into inactive nodes.
enum class Search { ActiveOnly, All };

/// An object of the scene: a name, a place in its parent, components and children. It belongs to its parent.
/// Nodes come from `AddChild` (start at `Scene::Root()`) or from a `Template`.
class Node : public Trackable {
public:
    explicit Node(std::string name) : mName(std::move(name)) {}

    /// Takes the node and all below it out of play at once: they are disabled, get `OnDestroy`, leave the tree, and
    /// their handles empty. Plain pointers to them stay safe to use until the end of the frame.
    void Destroy();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top of the scene, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    Layer GetLayer() const { return mLayer; }
    /// Also for every node below. A new node takes its parent's layer; a moved one keeps its own.
    void SetLayer(Layer layer);

    bool IsActive() const { return mActive; }
    /// Active, as are all its ancestors.
    bool IsActiveInScene() const { return mActiveInScene; }
    void SetActive(bool active);
    /// Deactivates and activates, which restarts animations and particles.
    void Restart();

    // The tree.

    Node* Parent() const { return mParent; }
    /// Adding, moving or destroying a child changes this list at once.
    const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
    Node& AddChild(std::string name);
    /// Becomes the last child of `parent`, keeping its local position, rotation and scale.
    void SetParent(Node& parent);
    /// Follows names joined by "/"; ".." is the parent and "." this node.
    Node* Find(std::string_view path);
    /// The first node of that name anywhere below, active or not.
    Node* FindDescendant(std::string_view name);

    /// Visits this node and those below it, parents first. `visit` must not change the tree.
    template <class F>
    void ForEachNode(Search search, F&& visit) {
        if (search == Search::ActiveOnly && !mActive) return;
        visit(*this);
        for (const auto& child : mChildren) child->ForEachNode(search, visit);
    }

    // The place in the parent. Rotation is in degrees, counter-clockwise.

    Vec2 Position() const { return mPosition; }
    Vec2 Scale() const { return mScale; }
    float Rotation() const { return mRotation; }
    void SetPosition(Vec2 position) { Move(mPosition, position); }
    void SetScale(Vec2 scale) { Move(mScale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetRotation(float degrees) { Move(mRotation, degrees); }
    /// At the parent's origin, unscaled and unturned.
    void ResetLocal() {
        SetPosition(Vec2(0));
        SetScale(1);
        SetRotation(0);
    }

    /// From this node's own frame to its parent's.
    Affine Local() const;
    /// From this node's own frame to the scene's.
    const Affine& World() const {
        if (mMoved) RefreshWorld();
        return mWorld;
    }
    Vec2 WorldPosition() const { return World().origin; }
    void SetWorldPosition(Vec2 position);

    // Components.

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto& component = static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
        Activate(component);
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node, or else on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    /// On this node and below it, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        ForEachNode(search, [&](Node& node) {
            for (const auto& component : node.mComponents) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    template <class T>
    T* GetInChildren(Search search = Search::All) {
        const std::vector<T*> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    template <class T>
    void Move(T& part, T value) {
        if (part == value) return;
        part = value;
        if (!mMoved) MarkMoved();
    }
    void MarkMoved();
    void RefreshWorld() const;

    Node& Adopt(std::unique_ptr<Node> child);
    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> LeaveParent();
    void Release(Component& component);

    static void Activate(Component& component);
    void RefreshActive();
    void SpreadActive(Snapshot<Component*>& affected);
    void Retire();

    std::string mName;
    std::string mTag;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<Node>> mChildren;

    Vec2 mPosition{0};
    Vec2 mScale{1};
    float mRotation = 0;
    mutable Affine mWorld;
    mutable bool mMoved = true;

    Layer mLayer;
    bool mActive = true;
    bool mActiveInScene = false;
    bool mDestroyed = false;

    /// Where in its template the node is described, for `Copy`.
    std::optional<Document> mSourceDocument;
    const Json* mSource = nullptr;
};

/// A template field that refers to a node: a path from the component's own node, whose first step may also be a
/// uniquely named descendant. Null refers to nothing.
void ReadValue(const Field& field, Node*& node);

/// The same for a component on that node.
template <std::derived_from<Component> T>
void ReadValue(const Field& field, T*& component) {
    const Node* node = field.As<Node*>();
    component = node ? node->Get<T>() : nullptr;
    if (node && !component) field.Fail("\"" + node->Name() + "\" has no " + TypeName(typeid(T)));
}

}  // namespace vorn
