/*
 * Paints batches and layers with Rasterise into images held in memory, of which the screen keeps
 * its pixels from frame to frame. BeginFrame has to come first: it takes the glyph image and
 * compares the new draw list with the last one, to find the part of the screen to repaint.
 * BeginLayer then chooses the target for the painting that follows and fills it with ink. On the
 * screen, Limit holds both the filling and the painting to the changed part.
 */
#include "engine/render/paint/software_painter.h"

#include <algorithm>

#include "engine/render/paint/rasteriser.h"
#include "engine/render/text/glyph_sheet.h"

namespace vorn {
namespace {

/// Up to this many pixels to a design unit, halved textures look as good, in a quarter of the memory.
constexpr float kLargestHalvedScale = 0.55f;
/// Smaller textures keep all their detail: they cost little, and are often shown magnified.
constexpr float kLargeTextureSide = 1024;

}  // namespace

bool SoftwarePainter::BeginFrame(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport) {
    const bool small = viewport.Scale() <= kLargestHalvedScale;
    // Levels prepared for a small window lack level 0 of large textures, which a larger window
    // would ask for.
    if (std::exchange(mSmallWindow, small) != small) mTextures.Clear();
    mTextures.BeginFrame();
    mGlyphs = &glyphs.Pixels();

    const auto [firstRow, lastRow] = glyphs.TakeChangedRows();
    // New glyph pixels, another size or picture, or other blurred content may alter any part of
    // the screen, so the difference between the sharp parts is enough only when all of these are
    // unchanged.
    const bool sameGround = firstRow >= lastRow && Screen().Size() == viewport.Size() &&
                            mLastPicture == viewport.Picture() &&
                            std::ranges::equal(mLastList.Blurred(), list.Blurred());
    const Rect screen{Vec2(0), viewport.Size()};
    mChanged = sameGround ? Difference(mLastList.Sharp(), list.Sharp()).Intersection(screen) : screen;
    mLastList = list;
    mLastPicture = viewport.Picture();
    return sameGround;
}

void SoftwarePainter::BeginLayer(int layer, glm::ivec2 size) {
    mTarget = layer;
    Image& image = mLayers[layer];
    // An image of the right size is kept, since the screen's pixels outside the changed part are
    // not painted again.
    if (image.Size() != size) image = Image(size);
    const Rect area = Limit({Vec2(0), size});
    if (area.IsEmpty()) return;
    const glm::ivec2 low = area.min;
    const glm::ivec2 high = area.max;
    for (int y = low.y; y < high.y; ++y) std::fill(image.Row(y) + low.x, image.Row(y) + high.x, kInk);
}

void SoftwarePainter::PaintBatch(const Batch& batch, std::span<const Patch> patches) {
    for (Patch patch : patches) {
        const int level = batch.texture ? std::max<int>(patch.level, FinestLevelOf(*batch.texture)) : 0;
        // Corners are given in texels of the full-size texture: 300 becomes 150 at level 1.
        for (Patch::Corner& corner : patch.corners) corner.texel /= static_cast<float>(1 << level);
        Rasterise(patch, batch.texture ? LevelOf(batch.texture, level) : *mGlyphs, batch.blend, Limit(batch.clip),
                  mLayers[mTarget]);
    }
}

void SoftwarePainter::PaintLayer(int layer, const Rect& place, const Rect& clip, float opacity) {
    const Image& source = mLayers[layer];
    const auto corner = [&](Vec2 unit) {
        return Patch::Corner{glm::mix(place.min, place.max, unit), unit * Vec2(source.Size())};
    };
    const Patch patch{{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, ToPixel({1, 1, 1, opacity})};
    Rasterise(patch, source, Blend::Normal, Limit(clip), mLayers[mTarget]);
}

const Image& SoftwarePainter::LevelOf(const std::shared_ptr<const Texture>& texture, int level) {
    const int finest = FinestLevelOf(*texture);
    Levels& levels = mTextures.Get(texture, [finest](Image image) {
        Levels first;
        // In a small window a texture 2048 wide starts at level 1, 1024 wide, and its level 0
        // stays empty.
        first[finest] = finest == 0 ? std::move(image) : image.Halved();
        return first;
    });
    for (int i = finest + 1; i <= level; ++i) {
        if (levels[i].IsEmpty()) levels[i] = levels[i - 1].Halved();
    }
    return levels[level];
}

int SoftwarePainter::FinestLevelOf(const Texture& texture) const {
    return mSmallWindow && std::max(texture.Size().x, texture.Size().y) > kLargeTextureSide ? 1 : 0;
}

}  // namespace vorn
