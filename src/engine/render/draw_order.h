#pragma once
#include <vector>

#include "engine/core/math.h"

namespace vorn {

class Camera;
class Graphic;
class Node;

/// What a node's layer, and the panels and opacities on and above it, make of whatever it shows.
struct Placement {
    /// Null when no camera sees the node.
    Camera* camera = nullptr;
    /// The depth of the nearest panel; 0 outside any.
    int panelDepth = 0;
    /// Without the graphic's own alpha.
    float alpha = 1;
    /// In the scene's frame: where all the clips overlap. Vast when there is none.
    Rect clip{Vec2(-1e9f), Vec2(1e9f)};
};

Placement PlacementOf(const Node& node);

struct PlacedGraphic : Placement {
    Graphic* graphic = nullptr;
};

/// Every running graphic that a camera sees, transparent ones too, back to front: by camera, then panel depth, then
/// its own depth, then tree order. A graphic that draws nothing can use this to take its turn in a hit test.
std::vector<PlacedGraphic> GraphicsInDrawOrder();

}  // namespace vorn
