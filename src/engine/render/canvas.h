#pragma once
#include <span>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace vorn {

class GlyphSheet;
struct TextLayout;

/// How a picture is laid on.
struct Brush {
    /// Multiplies the graphic's own colour.
    Color tint;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
};

/// The surface of a liquid, in the canvas's frame: y = level + amplitude * sin(2 pi x / length + phase).
struct Wave {
    float level = 0;
    float amplitude = 0;
    float length = 100;
    float phase = 0;
};

/// A corner of a free triangle. `uv` runs over the region, from (0, 0) at its bottom left to (1, 1).
struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
};

/// What a graphic draws on. Places are design units in the frame of the graphic's node, y up.
class Canvas {
public:
    /// What the renderer sets up for one graphic.
    struct Setup {
        Affine worldToPixels;
        Affine localToWorld;
        Color color;
        /// In pixels.
        Rect clip;
        /// Whether the graphic is growing or shrinking, so that glyphs made for this very size would be wasted.
        bool scaling = false;
    };

    Canvas(DrawList& list, GlyphSheet& glyphs, const Setup& setup);

    /// From here on, places are in `frame`, which is given in the scene's: `SetFrame({})` draws in world space.
    void SetFrame(const Affine& frame);

    /// The whole region, stretched over `rect`.
    void Draw(const TextureRegion& region, const Rect& rect, const Brush& brush = {});
    /// The same around a centre, turned counter-clockwise: a particle.
    void DrawTurned(const TextureRegion& region, Vec2 centre, Vec2 size, float degrees, const Brush& brush = {});
    /// Keeps the region's borders at their size, or shrinks them where `rect` is too small for them.
    /// A region without borders is simply stretched.
    void DrawSliced(const TextureRegion& region, const Rect& rect, const Brush& brush = {});
    /// What `DrawSliced` would put inside `part`, which runs from (0, 0) at the rect's bottom left to (1, 1).
    void DrawPart(const TextureRegion& region, const Rect& rect, const Rect& part, const Brush& brush = {});
    /// What `Draw` would put below the wave.
    void DrawBelowWave(const TextureRegion& region, const Rect& rect, const Wave& wave, const Brush& brush = {});
    /// Three vertices to a triangle.
    void DrawTriangles(const TextureRegion& region, std::span<const MeshVertex> vertices, const Brush& brush = {});

    /// Plain colour. Like text, it needs no asset.
    void Fill(const Rect& rect, Color tint = {});
    /// `centre` is where the centre of the layout's box goes.
    void DrawText(const TextLayout& layout, Vec2 centre, Color tint = {});

private:
    /// Maps the unit square onto the region; a flip turns it over.
    static Affine TexelFrame(const TextureRegion& region, const Brush& brush);
    Patch NewPatch(const Brush& brush, float texelsPerPixel) const;
    void AddBox(const TextureRegion& region, const Affine& unitToPixels, const Brush& brush);

    DrawList& mList;
    GlyphSheet& mGlyphs;
    Setup mSetup;
    Affine mToPixels;
};

}  // namespace vorn
