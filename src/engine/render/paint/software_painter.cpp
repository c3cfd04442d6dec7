#include "engine/render/paint/software_painter.h"

#include <algorithm>

#include "engine/render/paint/rasteriser.h"
#include "engine/render/text/glyph_sheet.h"

namespace vorn {
namespace {

/// Up to this many pixels to a design unit, halved textures look as good, in a quarter of the memory.
constexpr float kLargestHalvedScale = 0.55f;

}  // namespace

void SoftwarePainter::BeginFrame(GlyphSheet& glyphs, const Viewport& viewport) {
    mGlyphs = &glyphs.Pixels();
    const int finest = viewport.Scale() <= kLargestHalvedScale ? 1 : 0;
    if (std::exchange(mFinestLevel, finest) != finest) mTextures.Clear();
    mTextures.BeginFrame();
}

void SoftwarePainter::BeginLayer(int layer, glm::ivec2 size) {
    mTarget = layer;
    Image& image = mLayers[layer];
    if (image.Size() != size) image = Image(size);
    image.Fill(kInk);
}

void SoftwarePainter::PaintBatch(const Batch& batch, std::span<const Patch> patches) {
    for (Patch patch : patches) {
        const int level = batch.texture ? std::max<int>(patch.level, mFinestLevel) : 0;
        for (Patch::Corner& corner : patch.corners) corner.texel /= static_cast<float>(1 << level);
        Rasterise(patch, batch.texture ? LevelOf(batch.texture, level) : *mGlyphs, batch.blend, batch.clip,
                  mLayers[mTarget]);
    }
}

void SoftwarePainter::PaintLayer(int layer, const Rect& place, const Rect& clip, float opacity) {
    const Image& source = mLayers[layer];
    const auto corner = [&](Vec2 unit) {
        return Patch::Corner{glm::mix(place.min, place.max, unit), unit * Vec2(source.Size())};
    };
    const Patch patch{{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, ToPixel({1, 1, 1, opacity})};
    Rasterise(patch, source, Blend::Normal, clip, mLayers[mTarget]);
}

const Image& SoftwarePainter::LevelOf(const std::shared_ptr<const Texture>& texture, int level) {
    Levels& levels = mTextures.Get(texture, [this](Image image) {
        Levels finest;
        finest[mFinestLevel] = mFinestLevel == 0 ? std::move(image) : image.Halved();
        return finest;
    });
    for (int i = mFinestLevel + 1; i <= level; ++i) {
        if (levels[i].IsEmpty()) levels[i] = levels[i - 1].Halved();
    }
    return levels[level];
}

}  // namespace vorn
