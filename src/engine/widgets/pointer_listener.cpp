/*
 * Makes a node pressable by giving it both a hit box and a listener.
 */
#include "engine/widgets/pointer_listener.h"

#include "engine/widgets/hit_box.h"

namespace vorn {

VORN_COMPONENT(PointerListener);

PointerListener& PointerListener::Of(Node& node) {
    node.GetOrAdd<HitBox>();
    return node.GetOrAdd<PointerListener>();
}

}  // namespace vorn
