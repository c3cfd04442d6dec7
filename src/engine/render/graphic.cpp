/*
 * Reads a graphic's look from named fields.
 */
#include "engine/render/graphic.h"

namespace vorn {

void Graphic::Read(Fields& fields) {
    fields("color", mColor);
    // Follows the colour, so a separate alpha overrides the colour's own.
    fields("alpha", mColor.a);
    fields("depth", mDepth);
}

}  // namespace vorn
