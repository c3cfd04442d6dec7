/*
 * Walks the scene tree from its root and lists the graphics in the order they are painted. A
 * placement is handed down by value, so what one branch adds to it never reaches a sibling. Each
 * found graphic then gets a key of four integers, and sorting the keys gives the order.
 * PlacementOf works out the same state for a single node by climbing to the root first.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/panel.h"
#include "engine/scene/scene.h"

namespace vorn {
namespace {

enum class Role { None, Graphic, Opacity, Panel };

// Panel is asked for before Opacity because Enter also reads a panel as an Opacity; the other way
// round, its depth and clip would be lost.
Role FindRole(const Component& component) {
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    if (dynamic_cast<const Panel*>(&component)) return Role::Panel;
    return dynamic_cast<const Opacity*>(&component) ? Role::Opacity : Role::None;
}

/// Remembers the answer by class, because casting every component in every frame would be most of the walk's cost.
Role RoleOf(const Component& component) {
    // This depends on the instance, not its class, so it must stay ahead of the table.
    if (!component.IsRunning()) return Role::None;
    static std::array<std::pair<const std::type_info*, Role>, 251> known;
    const std::type_info* type = &typeid(component);
    auto& entry = known[reinterpret_cast<uintptr_t>(type) % known.size()];
    // Two classes that share a slot evict each other, which costs new casts but never gives a
    // wrong role.
    if (entry.first != type) entry = {type, FindRole(component)};
    return entry.second;
}

void Enter(const Node& node, Placement& placement) {
    for (const auto& component : node.Components()) {
        const Role role = RoleOf(*component);
        if (role != Role::Opacity && role != Role::Panel) continue;
        // Fades multiply: 0.5 inside 0.5 leaves 0.25. The panel's depth below replaces the outer
        // one instead.
        placement.alpha *= static_cast<const Opacity&>(*component).Alpha();
        if (role != Role::Panel) continue;
        const auto& panel = static_cast<const Panel&>(*component);
        placement.panelDepth = panel.Depth();
        if (const std::optional<Rect>& clip = panel.Clip()) {
            placement.clip = placement.clip.Intersection(node.World().Bounds(*clip));
        }
    }
}

void Collect(const Node& node, Placement placement, std::vector<PlacedGraphic>& found) {
    // Done before any graphic is taken, so a panel or opacity also affects graphics listed ahead
    // of it on the same node.
    Enter(node, placement);
    // On the parent's layer, the camera handed down still holds. Without a camera the node's
    // graphics are skipped, but its children are still visited, as their layers may differ.
    if (!node.Parent() || node.GetLayer() != node.Parent()->GetLayer()) placement.camera = Camera::For(node.GetLayer());
    for (const auto& component : node.Components()) {
        if (placement.camera && RoleOf(*component) == Role::Graphic) {
            found.push_back({placement, static_cast<Graphic*>(component.get())});
        }
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Collect(*child, placement, found);
    }
}

}  // namespace

Placement PlacementOf(const Node& node) {
    Placement placement = node.Parent() ? PlacementOf(*node.Parent()) : Placement();
    Enter(node, placement);
    placement.camera = Camera::For(node.GetLayer());
    return placement;
}

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
    std::vector<PlacedGraphic> found;
    Collect(Scene::Root(), {}, found);

    const auto cameras = Camera::All();
    std::vector<std::array<int, 4>> keys;
    keys.reserve(found.size());
    for (const PlacedGraphic& placed : found) {
        const auto camera = static_cast<int>(std::ranges::find(cameras, placed.camera) - cameras.begin());
        // The third graphic found, with depth 5 in a panel of depth 2 under the first camera, gets
        // {0, 2, 5, 2}. The last number keeps tree order among equals and leads back to the entry
        // in `found`.
        keys.push_back({camera, placed.panelDepth, placed.graphic->Depth(), static_cast<int>(keys.size())});
    }
    std::ranges::sort(keys);

    std::vector<PlacedGraphic> sorted;
    sorted.reserve(found.size());
    for (const auto& key : keys) sorted.push_back(found[key.back()]);
    return sorted;
}

}  // namespace vorn
