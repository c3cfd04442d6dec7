#pragma once
#include "engine/render/draw_list.h"
#include "engine/render/text/glyph_sheet.h"
#include "engine/render/viewport.h"

namespace vorn {

class Camera;
struct PlacedGraphic;

/// The first stage of drawing: turns the scene into a draw list. It needs no window.
class FrameBuilder {
public:
    /// The list holds until the next call.
    const DrawList& Build(const Viewport& viewport);

    GlyphSheet& Glyphs() { return mGlyphs; }

private:
    void DrawScene(const Viewport& viewport);
    void DrawGraphic(const PlacedGraphic& placed, const Affine& worldToPixels, const Rect& area);

    DrawList mList;
    GlyphSheet mGlyphs;
};

}  // namespace vorn
