#pragma once
#include "engine/scene/node.h"

/// Each sets one coordinate of a node and keeps the other.
namespace vorn::UI_Extensions {

inline void LocalPositionX(Node& node, float x) {
    node.SetPosition({x, node.Position().y});
}

inline void LocalPositionY(Node& node, float y) {
    node.SetPosition({node.Position().x, y});
}

inline void LocalScaleX(Node& node, float x) {
    node.SetScale({x, node.Scale().y});
}

inline void LocalScaleY(Node& node, float y) {
    node.SetScale({node.Scale().x, y});
}

}  // namespace vorn::UI_Extensions
