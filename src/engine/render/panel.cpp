/*
 * Registers the two components and reads their fields, a panel's after those it shares with
 * Opacity.
 */
#include "engine/render/panel.h"

namespace vorn {

VORN_COMPONENT(Opacity);
VORN_COMPONENT(Panel);

void Opacity::Read(Fields& fields) {
    fields("alpha", mAlpha);
}

void Panel::Read(Fields& fields) {
    Opacity::Read(fields);
    fields("depth", mDepth);

    std::optional<Vec2> size;
    Vec2 centre{0};
    fields("clip", size);
    fields("clipCentre", centre);
    // A centre without a size changes nothing.
    if (size) mClip = Rect::Around(centre, *size);
}

}  // namespace vorn
