/*
 * Keeps the node tree, its active state and its world transforms. Changes to activity first settle
 * the flags of a whole subtree and only then notify components, through snapshots, as callbacks
 * may change the tree. World transforms are cached: a move marks the subtree, and the next read
 * recomputes what it needs. Destroyed nodes and removed components pass to the Scene, which frees
 * them in FreeDestroyed.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace vorn {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // Searches from the back, where Scene::Clear takes its nodes. The base of a reverse iterator
    // lies one past its element, hence the std::next below.
    const auto found =
        std::find_if(owners.rbegin(), owners.rend(), [&](const auto& own) { return own.get() == &item; });
    if (found == owners.rend()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(std::next(found).base());
    return taken;
}

}  // namespace

void Node::Destroy() {
    // Retire marks the whole subtree before any callback runs, so a callback that destroys one of
    // these nodes again ends here.
    if (mDestroyed) return;
    Retire();
    if (mParent) Scene::Instance().mDestroyed.push_back(LeaveParent());
}

void Node::Retire() {
    // Callbacks may change the tree, so they go to a snapshot; whatever they add is retired when it is freed.
    Snapshot<Node*> nodes;
    Snapshot<Component*> components;
    ForEachNode(Search::All, [&](Node& node) {
        node.mDestroyed = true;
        nodes.Add(&node);
        for (const auto& component : node.mComponents) components.Add(component.get());
    });
    // With every node marked as destroyed, this disables the running components of the whole
    // subtree before the first OnDestroy.
    RefreshActive();
    components.ForEach([](Component* component) { component->Retire(); });
    nodes.ForEach([](Node* node) { node->Expire(); });
}

std::string Node::Path() const {
    // The topmost node has no part in the path: "Play" in "Menu" under the root gives "Menu/Play".
    return mParent && mParent->mParent ? mParent->Path() + "/" + mName : mName;
}

void Node::SetLayer(Layer layer) {
    ForEachNode(Search::All, [layer](Node& node) { node.mLayer = layer; });
}

void Node::SetActive(bool active) {
    mActive = active;
    RefreshActive();
}

void Node::Restart() {
    SetActive(false);
    SetActive(true);
}

void Node::RefreshActive() {
    Snapshot<Component*> affected;
    SpreadActive(affected);
    affected.ForEach([](Component* component) { component->RefreshRunning(); });
}

void Node::SpreadActive(Snapshot<Component*>& affected) {
    const bool active = mActive && !mDestroyed && mParent && mParent->mActiveInScene;
    // An unchanged node cannot change those below it, so the walk ends here. The flag is set
    // before the children are visited because they read it.
    if (active == mActiveInScene) return;
    mActiveInScene = active;
    for (const auto& component : mComponents) affected.Add(component.get());
    for (const auto& child : mChildren) child->SpreadActive(affected);
}

Node& Node::AddChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    child.mLayer = mLayer;
    child.RefreshActive();
    return child;
}

void Node::SetParent(Node& parent) {
    if (mDestroyed || mParent == &parent) return;
    parent.Adopt(LeaveParent());
    if (!mMoved) MarkMoved();
    RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->mParent = this;
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
    // The node must have a parent, whose list gives up the ownership; the caller has to keep the
    // result.
    return TakeOut(std::exchange(mParent, nullptr)->mChildren, *this);
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = nullptr;
    if (step == ".") {
        next = this;
    } else if (step == "..") {
        next = mParent;
    } else if (const auto child = std::ranges::find(mChildren, step, &Node::mName); child != mChildren.end()) {
        next = child->get();
    }
    // Each step resolves one name and hands on the rest: "../Bar/Fill" goes to the parent, which
    // then looks for "Bar/Fill". A missing step ends the search with null.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node* Node::FindDescendant(std::string_view name) {
    // Depth first: a match below the first child wins over the second child itself.
    for (const auto& child : mChildren) {
        if (child->mName == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(mParent ? mParent->World().Inverse().Point(position) : position);
}

void Node::MarkMoved() {
    mMoved = true;
    for (const auto& component : mComponents) component->OnMoved();
    for (const auto& child : mChildren) {
        // A marked child can be skipped, since everything below it is marked too: RefreshWorld
        // clears a node only after its parent's World is up to date.
        if (!child->mMoved) child->MarkMoved();
    }
}

Affine Node::Local() const {
    const Vec2 axis = mRotation == 0 ? Vec2(1, 0) : UnitAt(mRotation);
    // The second axis is the first turned by a quarter: (0, 1) gives (-1, 0).
    return {axis * mScale.x, Vec2(-axis.y, axis.x) * mScale.y, mPosition};
}

void Node::RefreshWorld() const {
    mWorld = mParent ? mParent->World() * Local() : Local();
    mMoved = false;
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    component->mNode = this;
    return *mComponents.emplace_back(std::move(component));
}

void Node::Activate(Component& component) {
    // Create must come first, as RefreshRunning keeps a component stopped until mCreated is set.
    component.Create();
    component.RefreshRunning();
}

void Node::Release(Component& component) {
    Scene::Instance().mRemoved.push_back(TakeOut(mComponents, component));
}

void ReadValue(const Field& field, Node*& node) {
    node = nullptr;
    if (field.IsNull()) return;
    Node* origin = field.Options().origin;
    if (!origin) field.Fail("only a template can refer to a node");
    const auto path = field.As<std::string>();
    // A direct path wins, even if the same name occurs again further down.
    node = origin->Find(path);
    if (node) return;

    // Otherwise the path is tried from each node of the subtree, so "Bar/Fill" is found when "Bar"
    // lies inside "Panel". Paths that begin with a dot are left out, because they are relative to
    // the origin alone.
    origin->ForEachNode(Search::All, [&](Node& start) {
        Node* found = path.starts_with('.') ? nullptr : start.Find(path);
        if (found && node) field.Fail("more than one node is called \"" + path + "\"");
        if (found) node = found;
    });
    if (!node) field.Fail("no node \"" + path + "\"");
}

}  // namespace vorn
