/*
 * Builds the draw list for one viewport, then paints it with the builder's glyphs into the
 * painter's screen image.
 */
#include "engine/render/renderer.h"

#include "engine/core/device.h"

namespace vorn {

const Image& Renderer::Draw(glm::ivec2 size) {
    const Viewport viewport(size, Device::Instance().bottomStrip);
    const DrawList& list = mBuilder.Build(viewport);
    mDrawCalls = list.DrawCalls();
    mPainter.Paint(list, mBuilder.Glyphs(), viewport);
    return mPainter.Screen();
}

}  // namespace vorn
