#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace vorn {

class HitBox;
class Label;
class Node;

/// The frontmost hit box at a point in screen pixels (as touches are), or null.
HitBox* HitTest(Vec2 pixels);
/// The same among the nodes of some layers.
HitBox* HitTest(Vec2 pixels, LayerMask layers);

/// A node with a `PointerListener` and an enabled hit box that can be seen.
struct Tappable {
    Node* node = nullptr;
    /// The centre of its visible part, in the picture's design units: origin at the centre, y up.
    Vec2 centre{0};
    /// Something in front would take a press there.
    bool covered = false;
};

/// What is on screen, back to front: neither clipped away, nor outside the picture, nor faded out.
std::vector<Tappable> VisibleTappables();
/// Empty labels are left out.
std::vector<Label*> VisibleLabels();

}  // namespace vorn
