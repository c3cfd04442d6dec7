#pragma once
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace vorn {

/// Paints a patch of `source`, filtered, on the opaque `target`, within which `clip` must lie. A pixel belongs to the
/// patch that holds its centre, so patches that share an edge neither overlap nor leave a gap.
void Rasterise(const Patch& patch, const Image& source, Blend blend, const Rect& clip, Image& target);

}  // namespace vorn
