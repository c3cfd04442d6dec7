#pragma once
#include <vector>

#include "levels/design/recipes.h"

namespace vorn::levels {

/// Every level of the game, in order: the hand-made ones as they are, the others stacked up from motifs and dressed.
/// The result depends on the recipes alone. No two levels have the same layout, and all keep the level rules.
std::vector<Draft> ComposeLevels(const Recipes& recipes);

/// Which slots hold something that balls bounce off, and of what shape. A level and its mirror image have the same.
std::string LayoutOf(const Sketch& sketch);

}  // namespace vorn::levels
