#pragma once
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/viewport.h"

namespace vorn {

class GlyphSheet;

/// The second stage of drawing: puts a draw list into pixels. It paints on numbered layers, of which the first is the
/// screen and the others serve the blur.
class Painter {
public:
    /// The ground, and the bars around the picture.
    static constexpr Pixel kInk = 0xff0c1024;

    virtual ~Painter() = default;

    void Paint(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport);

protected:
    static constexpr int kScreen = 0;
    static constexpr int kLayers = 10;

    /// Answers whether the layers still hold the right blur from the frame before.
    virtual bool BeginFrame(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport) = 0;
    /// Fills the layer with ink, and makes it the one that is painted on.
    virtual void BeginLayer(int layer, glm::ivec2 size) = 0;
    /// `patches` stands in for the batch's own, and has none that is feathered.
    virtual void PaintBatch(const Batch& batch, std::span<const Patch> patches) = 0;
    /// Stretches a whole layer, filtered, over `place`.
    virtual void PaintLayer(int layer, const Rect& place, const Rect& clip, float opacity) = 0;

private:
    void PaintBatches(std::span<const Batch> batches);
    /// Gives the layer that holds the result.
    int PaintBlurred(std::span<const Batch> batches, const Viewport& viewport);

    std::vector<Patch> mPatches;
    int mBlurLayer = 0;
};

}  // namespace vorn
