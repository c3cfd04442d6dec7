#pragma once
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace vorn {

/// What the mouse or a finger does to the `HitBox` of this node. It has no template fields.
/// A callback takes all of a signal's arguments or none, and may destroy the node:
/// `PointerListener::Of(*m_CloseButton).onClick.Add({this, &Panel::Close})`.
class PointerListener : public Component {
public:
    /// The node's listener. It is made when missing, and so is the node's `HitBox`.
    static PointerListener& Of(Node& node);

    /// After the release of a press that neither slid off nor scrolled a list.
    Signal<Node&> onClick;
    /// True when a press begins, false when it ends, however it ends.
    Signal<Node&, bool> onPress;
    /// The press has begun to scroll a list, and will not be a click.
    Signal<Node&> onDragAway;
    /// True when the node is pressed, false when something else is pressed after it.
    Signal<Node&, bool> onSelect;
};

}  // namespace vorn
