#pragma once
#include <array>

#include "engine/render/paint/painter.h"
#include "engine/render/paint/texture_cache.h"

namespace vorn {

/// Paints into memory, for screenshots and for machines without a graphics card. SDL's own software renderer would do
/// neither filtering nor places between pixels, so that whatever is scaled or turned would be jagged.
/// Of the screen it repaints only what has changed, so that a still picture costs next to nothing.
class SoftwarePainter : public Painter {
public:
    const Image& Screen() const { return mLayers[kScreen]; }

private:
    /// A texture, halved again and again. Those finer than the window needs are empty.
    using Levels = std::array<Image, kCoarsestLevel + 1>;

    bool BeginFrame(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport) override;
    void BeginLayer(int layer, glm::ivec2 size) override;
    void PaintBatch(const Batch& batch, std::span<const Patch> patches) override;
    void PaintLayer(int layer, const Rect& place, const Rect& clip, float opacity) override;

    const Image& LevelOf(const std::shared_ptr<const Texture>& texture, int level);
    int FinestLevelOf(const Texture& texture) const;
    Rect Limit(const Rect& clip) const { return mTarget == kScreen ? clip.Intersection(mChanged) : clip; }

    std::array<Image, kLayers> mLayers;
    int mTarget = kScreen;
    const Image* mGlyphs = nullptr;
    TextureCache<Levels> mTextures;
    bool mSmallWindow = false;

    DrawList mLastList;
    Rect mLastPicture;
    Rect mChanged;
};

}  // namespace vorn
