#pragma once
#include <array>
#include <memory>

#include "gameplay/cells/cell_action.h"

namespace vorn {

/// The behaviours that a cell's data names, in the order in which they hear events: shape, armor, transport, and the
/// relations to slots, balls and rewards. Null where it has none.
std::array<std::unique_ptr<CellAction>, 6> MakeBehaviours(Cell& cell);

}  // namespace vorn
