/*
 * Finds the hit box that takes a press, and lists the tappable nodes and labels that show.
 * Everything rests on the list of graphics in draw order: Frontmost walks it backwards, so the
 * first match is the one in front, while the two lists walk it forwards. Presses arrive in screen
 * pixels and are compared in world and node space; visible parts are given in design units.
 */
#include "engine/widgets/hit_test.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"

namespace vorn {
namespace {

bool Contains(const PlacedGraphic& placed, const HitBox& hitBox, Vec2 pixels) {
    const Vec2 point = placed.camera->ScreenToWorld(pixels);
    if (!placed.clip.Contains(point)) return false;
    const Affine& world = hitBox.GetNode().World();
    const Rect box = hitBox.Box();
    // A node scaled to zero along an axis has a cross product of 0 and no inverse, so this must be
    // settled before Inverse is called.
    const bool hasArea = !box.IsEmpty() && Cross(world.x, world.y) != 0;
    return hasArea && box.Contains(world.Inverse().Point(point));
}

HitBox* Frontmost(const std::vector<PlacedGraphic>& graphics, Vec2 pixels, std::optional<LayerMask> layers = {}) {
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        auto* hitBox = dynamic_cast<HitBox*>(placed->graphic);
        // A box outside the wanted layers is passed over, so it does not shield those behind it.
        if (!hitBox || (layers && !layers->Has(hitBox->GetNode().GetLayer()))) continue;
        if (Contains(*placed, *hitBox, pixels)) return hitBox;
    }
    return nullptr;
}

/// The part of a box in the graphic's frame that shows, in the picture's design units.
Rect VisiblePart(const PlacedGraphic& placed, const Rect& box) {
    // Contains has no such test: a fully faded box still takes presses, but is not listed as
    // tappable.
    if (placed.alpha <= 0) return {};
    const Rect unclipped = placed.graphic->GetNode().World().Bounds(box).Intersection(placed.clip);
    if (unclipped.IsEmpty()) return {};
    return placed.camera->View().Bounds(unclipped).Intersection(Rect::Around(Vec2(0), kDesignSize));
}

}  // namespace

HitBox* HitTest(Vec2 pixels) {
    return Frontmost(GraphicsInDrawOrder(), pixels);
}

HitBox* HitTest(Vec2 pixels, LayerMask layers) {
    return Frontmost(GraphicsInDrawOrder(), pixels, layers);
}

std::vector<Tappable> VisibleTappables() {
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    std::vector<Tappable> tappables;
    for (const PlacedGraphic& placed : graphics) {
        const auto* hitBox = dynamic_cast<const HitBox*>(placed.graphic);
        if (!hitBox || !hitBox->GetNode().Get<PointerListener>()) continue;
        const Rect part = VisiblePart(placed, hitBox->Box());
        if (part.IsEmpty()) continue;
        // Tested at the centre of the visible part, not of the box: if a box from -100 to 100 is
        // clipped to start at 0, that is 50. All layers count here, and finding no box at all also
        // gives true.
        const bool covered = Frontmost(graphics, Device::Instance().DesignToScreen(part.Centre())) != hitBox;
        tappables.push_back({&hitBox->GetNode(), part.Centre(), covered});
    }
    return tappables;
}

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder()) {
        auto* label = dynamic_cast<Label*>(placed.graphic);
        if (!label || label->Text().empty() || label->Alpha() <= 0) continue;
        if (!VisiblePart(placed, label->TextBounds()).IsEmpty()) labels.push_back(label);
    }
    return labels;
}

}  // namespace vorn
