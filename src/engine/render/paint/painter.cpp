/*
 * Drives the painting of a frame and leaves the drawing itself to the derived class. Blurred
 * batches are painted off screen, shrunk by halves, averaged with shifted copies of themselves,
 * and stretched back over the screen. The sharp batches follow on top. Feathered edges are turned
 * into plain patches on the way, so a derived class needs only to interpolate opacity.
 */
#include "engine/render/paint/painter.h"

#include <algorithm>
#include <array>

namespace vorn {
namespace {

/// The blur works on a copy so small that one pixel spans at least this many design units.
constexpr float kBlurUnitsPerPixel = 5.5f;
/// Each pass averages the picture with four copies of it, moved diagonally by this many design units.
constexpr std::array kBlurReaches{6.f, 12.f};

/// Replaces a slanting patch by a slightly smaller one and rims that fade out over one pixel.
void AddFeathered(const Patch& patch, std::vector<Patch>& out) {
    // Takes the patch for a parallelogram: corners 1 and 3 give its axes, and corner 2 is implied.
    const Patch::Corner& origin = patch.corners[0];
    const Affine place{patch.corners[1].position - origin.position, patch.corners[3].position - origin.position,
                       origin.position};
    const Affine texel{patch.corners[1].texel - origin.texel, patch.corners[3].texel - origin.texel, origin.texel};
    // Area over side length is the distance between opposite sides: a 10 x 4 patch has 40 / 4 = 10
    // and 40 / 10 = 4.
    const Vec2 thickness = std::abs(Cross(place.x, place.y)) / Vec2(glm::length(place.y), glm::length(place.x));
    // Negated so that a patch without area, whose division gives NaN, is dropped too.
    if (!(std::min(thickness.x, thickness.y) > 0.05f)) return;

    const auto& [bottom, right, top, left] = patch.feathered;
    // Half a pixel as a share of the patch: 0.05 when it is 10 pixels thick, and 0 on a side
    // without feathering.
    const Vec2 lowRim = Vec2(left, bottom) * 0.5f / thickness;
    const Vec2 highRim = Vec2(right, top) * 0.5f / thickness;
    const auto ring = [&](Vec2 low, Vec2 high, float opacity) {
        const auto at = [&](Vec2 unit) { return Patch::Corner{place.Point(unit), texel.Point(unit), opacity}; };
        return std::array{at(low), at({high.x, low.y}), at(high), at({low.x, high.y})};
    };
    // A line thinner than a pixel is all rim, and fainter for it.
    const Vec2 rims = glm::max(lowRim + highRim, 1.f);
    // At half a pixel thick with both sides feathered, each rim is 1 and their sum 2, so the inner
    // ring closes to the middle line at opacity 0.5.
    const auto inner = ring(lowRim / rims, 1.f - highRim / rims, 1 / (rims.x * rims.y));
    const auto outer = ring(-lowRim, 1.f + highRim, 0);

    out.push_back({inner, patch.color, patch.level});
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        // Where a side is not feathered, the inner and outer rings meet, so there is no rim to
        // add.
        if (patch.feathered[i])
            out.push_back({{outer[i], outer[next], inner[next], inner[i]}, patch.color, patch.level});
    }
}

}  // namespace

void Painter::Paint(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport) {
    const bool blurKept = BeginFrame(list, glyphs, viewport);
    const bool blurred = !list.Blurred().empty();
    // The layer is remembered for later frames in which BeginFrame answers that the blur still
    // holds.
    if (blurred && !blurKept) mBlurLayer = PaintBlurred(list.Blurred(), viewport);
    // Has to follow the blur, which leaves one of its own layers as the one painted on.
    BeginLayer(kScreen, viewport.Size());
    if (blurred) PaintLayer(mBlurLayer, {Vec2(0), viewport.Size()}, viewport.Picture(), 1);
    PaintBatches(list.Sharp());
}

void Painter::PaintBatches(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        mPatches.clear();
        for (const Patch& patch : batch.patches) {
            if (patch.feathered != std::array<bool, 4>{}) {
                AddFeathered(patch, mPatches);
            } else {
                mPatches.push_back(patch);
            }
        }
        PaintBatch(batch, mPatches);
    }
}

int Painter::PaintBlurred(std::span<const Batch> batches, const Viewport& viewport) {
    int layer = kScreen + 1;
    glm::ivec2 size = viewport.Size();
    BeginLayer(layer, size);
    PaintBatches(batches);

    const auto copyToNextLayer = [&] {
        BeginLayer(++layer, size);
        PaintLayer(layer - 1, {Vec2(0), size}, {Vec2(0), size}, 1);
    };
    float scale = viewport.Scale();
    // At scale 1 this halves three times, to 0.125, where a pixel spans 8 units. The second
    // condition leaves a layer free for each blur pass.
    while (scale * kBlurUnitsPerPixel > 1 && layer + std::ssize(kBlurReaches) + 1 < kLayers) {
        scale /= 2;
        size = (size + 1) / 2;
        copyToNextLayer();
    }
    for (const float reach : kBlurReaches) {
        copyToNextLayer();
        float copies = 1;
        for (const Vec2 direction : {Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)}) {
            const Vec2 shift = direction * reach * scale;
            // Opacities of 1/2, 1/3, 1/4 and 1/5 in turn leave the original and its four copies a
            // fifth each.
            PaintLayer(layer - 1, {shift, shift + Vec2(size)}, {Vec2(0), size}, 1 / ++copies);
        }
    }
    return layer;
}

}  // namespace vorn
