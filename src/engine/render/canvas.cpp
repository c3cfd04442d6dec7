/*
 * Turns pictures, nine-slices, liquids, triangles and text into textured patches in pixels and
 * adds them to the draw list in the order of the calls. `mToPixels` carries each place from the
 * current frame to the screen, and `TexelFrame` carries the matching place in the unit square to
 * the texture. Upright boxes are put on whole pixels to stay crisp, while turned ones keep their
 * exact place and have their outer edges feathered. The setup's clip and colour hold for
 * everything drawn, whatever frame is set.
 */
#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/render/text/glyph_sheet.h"
#include "engine/render/text/text_layout.h"

namespace vorn {
namespace {

constexpr Rect kUnitSquare{Vec2(0), Vec2(1)};
/// Below this many pixels, a pixel more or less would show as a change of shape.
constexpr float kSmallPixels = 64;
constexpr float kWaveStepPixels = 3;

// The unit square's (0, 0) lands on `min` and (1, 1) on `max`. If these are swapped along an axis,
// that axis turns negative, which is how `TexelFrame` flips.
Affine FrameOf(const Rect& rect) {
    return {{rect.Size().x, 0}, {0, rect.Size().y}, rect.min};
}

// The order runs around the rect, as `Patch` needs, and gives the edges as y min, x max, y max, x
// min. `DrawPart` lists its feathered edges in that same order.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Vec2 AxisLengths(const Affine& frame) {
    return {glm::length(frame.x), glm::length(frame.y)};
}

bool IsUpright(const Affine& frame) {
    // The tolerance is relative, so the scale does not matter. A quarter turn is not upright,
    // because its diagonal is zero.
    return std::abs(frame.x.y) + std::abs(frame.y.x) < 1e-4f * (std::abs(frame.x.x) + std::abs(frame.y.y));
}

float Snap(float pixels) {
    // The bias keeps the many places that lie exactly between two pixels from falling either way.
    return std::floor(pixels + 0.51f);
}

Vec2 Snap(Vec2 pixels) {
    return {Snap(pixels.x), Snap(pixels.y)};
}

/// Puts a span on whole pixels. A large one keeps its ends, to meet its neighbours; a small one keeps its length.
void SnapSpan(float& start, float& length) {
    // From 10.3 with length 100.4, the ends 10.3 and 110.7 go to 10 and 111, so the length becomes
    // 101. A neighbour that begins at 110.7 begins at 111 too. The length must be worked out
    // first, while `start` is still unrounded.
    if (std::abs(length) >= kSmallPixels) {
        length = Snap(start + length) - Snap(start);
        start = Snap(start);
        return;
    }
    // From 3.3 with length 10.4, the length becomes 10 wherever the span lies, and the start moves
    // to 4, which keeps the middle nearly in place. Anything from a tenth of a pixel up keeps at
    // least one pixel, so thin lines do not vanish. The sign survives, since an axis may run
    // backwards.
    const float whole = std::abs(length) < 0.1f ? 0 : std::copysign(std::max(Snap(std::abs(length)), 1.f), length);
    start = Snap(start + (length - whole) / 2);
    length = whole;
}

Affine Snapped(Affine box) {
    SnapSpan(box.origin.x, box.x.x);
    SnapSpan(box.origin.y, box.y.y);
    box.x.y = box.y.x = 0;
    return box;
}

/// Along the axis that is squeezed less, so that the other does not blur it.
float TexelsPerPixel(const TextureRegion& region, const Affine& unitToPixels) {
    const Vec2 density = region.Size() / AxisLengths(unitToPixels);
    return std::min(density.x, density.y);
}

/// One axis of a nine-slice: where its three bands begin and end, as fractions of the rect and of the region.
struct Bands {
    // Borders of 20 and 20 in a length of 100 give the marks 0, 0.2, 0.8 and 1. Without borders
    // the middle band takes the whole length and the outer two are empty.
    Bands(Vec2 borders, Vec2 drawnBorders, float regionLength, float rectLength)
        : place{0, drawnBorders[0] / rectLength, 1 - drawnBorders[1] / rectLength, 1},
          source{0, borders[0] / regionLength, 1 - borders[1] / regionLength, 1} {}

    /// The stretch of band `index` between `from` and `to`: in the rect, then in the region.
    std::pair<Vec2, Vec2> Cut(int index, float from, float to) const {
        const float start = place[index];
        const float end = place[index + 1];
        // An empty band would divide by zero below. The zeros returned make `DrawPart` skip the
        // cell.
        if (end <= start) return {};
        const Vec2 kept = glm::clamp(Vec2(from, to), start, end);
        // A band from 0.2 to 0.8 with source 0.1 to 0.9, cut from 0.5 to 1, keeps 0.5 to 0.8 and
        // takes 0.5 to 0.9 of the region.
        return {kept, source[index] + (kept - start) / (end - start) * (source[index + 1] - source[index])};
    }

    std::array<float, 4> place;
    std::array<float, 4> source;
};

}  // namespace

Canvas::Canvas(DrawList& list, GlyphSheet& glyphs, const Setup& setup)
    : mList(list), mGlyphs(glyphs), mSetup(setup), mToPixels(setup.worldToPixels * setup.localToWorld) {}

void Canvas::SetFrame(const Affine& frame) {
    mToPixels = mSetup.worldToPixels * frame;
}

Affine Canvas::TexelFrame(const TextureRegion& region, const Brush& brush) {
    Rect texels = region.texels;
    if (brush.flipX) std::swap(texels.min.x, texels.max.x);
    if (!brush.flipY) std::swap(texels.min.y, texels.max.y);  // rows run downward
    return FrameOf(texels);
}

// Three texels to a pixel give level 1 and five give level 2, as the limits are 1.95 and then 3.9.
Patch Canvas::NewPatch(const Brush& brush, float texelsPerPixel) const {
    Patch patch;
    patch.color = ToPixel(mSetup.color * brush.tint);
    // Filtering mixes two texels each way, so it copes until a pixel spans two.
    for (float span = 1.95f; patch.level < kCoarsestLevel && texelsPerPixel > span; span *= 2) ++patch.level;
    return patch;
}

void Canvas::AddBox(const TextureRegion& region, const Affine& unitToPixels, const Brush& brush) {
    const bool upright = IsUpright(unitToPixels);
    const Affine box = upright ? Snapped(unitToPixels) : unitToPixels;
    const Affine texels = TexelFrame(region, brush);
    // Measured on the box before snapping, so that rounding to whole pixels does not switch the
    // level.
    Patch patch = NewPatch(brush, TexelsPerPixel(region, unitToPixels));
    patch.feathered.fill(!upright);
    std::ranges::transform(CornersOf(kUnitSquare), patch.corners.begin(), [&](Vec2 unit) {
        return Patch::Corner{box.Point(unit), texels.Point(unit)};
    });
    mList.Add(region.texture, brush.blend, mSetup.clip, patch);
}

void Canvas::Draw(const TextureRegion& region, const Rect& rect, const Brush& brush) {
    if (region.texture) AddBox(region, mToPixels * FrameOf(rect), brush);
}

void Canvas::DrawTurned(const TextureRegion& region, Vec2 centre, Vec2 size, float degrees, const Brush& brush) {
    if (!region.texture) return;
    const Vec2 axis(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
    const Vec2 across = axis * size.x;
    const Vec2 up = Vec2(-axis.y, axis.x) * size.y;
    // A frame starts at a corner, so half of both axes is taken off the centre.
    AddBox(region, mToPixels * Affine{across, up, centre - (across + up) / 2.f}, brush);
}

void Canvas::DrawSliced(const TextureRegion& region, const Rect& rect, const Brush& brush) {
    if (!region.IsSliced()) return Draw(region, rect, brush);
    DrawPart(region, rect, kUnitSquare, brush);
}

void Canvas::DrawPart(const TextureRegion& region, const Rect& rect, const Rect& part, const Brush& brush) {
    if (!region.texture || rect.IsEmpty()) return;
    const auto& [left, top, right, bottom] = region.slice;
    const Vec2 across = brush.flipX ? Vec2(right, left) : Vec2(left, right);
    // Bands are counted from the bottom up, so the bottom border comes first. A flip swaps the
    // borders here as well as the texels in `TexelFrame`; the two must agree.
    const Vec2 up = brush.flipY ? Vec2(top, bottom) : Vec2(bottom, top);
    // All borders shrink alike, which keeps round corners round.
    const Vec2 room = rect.Size() / glm::max(Vec2(left + right, top + bottom), 1e-3f);
    // Borders of 20 and 20 in a width of 30 leave room for 0.75, so every border, upright ones
    // included, is drawn at three quarters. The lower limit in `room` avoids a division by zero
    // when there are no borders.
    const float shrink = std::min({1.f, room.x, room.y});
    const Bands columns(across, across * shrink, region.Size().x, rect.Size().x);
    const Bands rows(up, up * shrink, region.Size().y, rect.Size().y);

    const bool upright = IsUpright(mToPixels);
    const Affine exact = mToPixels * FrameOf(rect);
    const Affine box = upright ? Snapped(exact) : exact;
    const Affine texels = TexelFrame(region, brush);
    // A sliced region is judged by its borders, which draw one texel over `shrink` units, and not
    // by its stretched middle.
    Patch patch =
        NewPatch(brush, region.IsSliced() ? 1 / (shrink * glm::length(mToPixels.y)) : TexelsPerPixel(region, exact));
    for (int cell = 0; cell < 9; ++cell) {
        const auto [x, u] = columns.Cut(cell % 3, part.min.x, part.max.x);
        const auto [y, v] = rows.Cut(cell / 3, part.min.y, part.max.y);
        if (x[1] <= x[0] || y[1] <= y[0]) continue;
        // Only edges on the outline of `part` are smoothed. Smoothing the seams between cells
        // would let the background show through.
        if (!upright)
            patch.feathered = {y[0] <= part.min.y, x[1] >= part.max.x, y[1] >= part.max.y, x[0] <= part.min.x};
        const auto places = CornersOf({{x[0], y[0]}, {x[1], y[1]}});
        const auto sources = CornersOf({{u[0], v[0]}, {u[1], v[1]}});
        for (size_t i = 0; i < places.size(); ++i) {
            const Vec2 position = box.Point(places[i]);
            // The inner borders can fall between pixels even in a snapped box. Neighbouring cells
            // round the same place alike, so no gap opens.
            patch.corners[i] = {upright ? Snap(position) : position, texels.Point(sources[i])};
        }
        mList.Add(region.texture, brush.blend, mSetup.clip, patch);
    }
}

void Canvas::DrawBelowWave(const TextureRegion& region, const Rect& rect, const Wave& wave, const Brush& brush) {
    const Affine box = mToPixels * FrameOf(rect);
    const Vec2 pixels = AxisLengths(box);
    // Written as a negated test so that sizes that are not numbers are turned away too.
    if (!region.texture || rect.IsEmpty() || !(pixels.x > 0 && pixels.y > 0)) return;
    const Affine texels = TexelFrame(region, brush);
    const auto corner = [&](float x, float y, float opacity) {
        // Clamping keeps the liquid inside the rect: a crest above the top fills its strip, and a
        // trough below the bottom leaves it flat.
        const Vec2 unit(x, std::clamp(y, 0.f, 1.f));
        return Patch::Corner{box.Point(unit), texels.Point(unit), opacity};
    };
    const auto surface = [&](float x) {
        // The wave is measured in the frame and not from the rect's edge, so rects side by side
        // show one unbroken surface. A length of zero gives a level one.
        const float turns = wave.length == 0 ? 0 : glm::mix(rect.min.x, rect.max.x, x) / wave.length;
        const float y = wave.level + wave.amplitude * std::sin(2 * std::numbers::pi_v<float> * turns + wave.phase);
        return (y - rect.min.y) / rect.Size().y;
    };

    Patch patch = NewPatch(brush, TexelsPerPixel(region, box));
    // A picture 300 pixels wide gets 100 strips. The upper limit bounds the patches for very wide
    // ones, whose strips grow wider instead.
    const float strips = std::clamp(std::ceil(pixels.x / kWaveStepPixels), 1.f, 1024.f);
    // Half a pixel as a share of the height. The second patch of each strip fades out from this
    // far below the surface to this far above it, which smooths the edge over one pixel.
    const float rim = 0.5f / pixels.y;
    for (int strip = 0; strip < static_cast<int>(strips); ++strip) {
        const float x0 = static_cast<float>(strip) / strips;
        const float x1 = static_cast<float>(strip + 1) / strips;
        const float y0 = surface(x0);
        const float y1 = surface(x1);
        const Patch::Corner left = corner(x0, y0 - rim, 1);
        const Patch::Corner right = corner(x1, y1 - rim, 1);
        patch.corners = {corner(x0, 0, 1), corner(x1, 0, 1), right, left};
        mList.Add(region.texture, brush.blend, mSetup.clip, patch);
        patch.corners = {left, right, corner(x1, y1 + rim, 0), corner(x0, y0 + rim, 0)};
        mList.Add(region.texture, brush.blend, mSetup.clip, patch);
    }
}

void Canvas::DrawTriangles(const TextureRegion& region, std::span<const MeshVertex> vertices, const Brush& brush) {
    if (!region.texture) return;
    const Affine texels = TexelFrame(region, brush);
    // Takes a texel to be one unit wide, whatever the triangles' own `uv` say.
    Patch patch = NewPatch(brush, 1 / glm::length(mToPixels.y));
    // One or two vertices left over at the end are ignored.
    for (size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        for (size_t i = 0; i < patch.corners.size(); ++i) {
            const MeshVertex& vertex = vertices[first + std::min<size_t>(i, 2)];
            patch.corners[i] = {mToPixels.Point(vertex.position), texels.Point(vertex.uv)};
        }
        mList.Add(region.texture, brush.blend, mSetup.clip, patch);
    }
}

void Canvas::Fill(const Rect& rect, Color tint) {
    // Both corners of the region are the same white texel, so the tint alone shows. It goes
    // straight to `AddBox` because `Draw` skips a region without a texture, while the draw list
    // takes null for the glyph sheet.
    AddBox({nullptr, {GlyphSheet::kWhiteTexel, GlyphSheet::kWhiteTexel}}, mToPixels * FrameOf(rect), {tint});
}

void Canvas::DrawText(const TextLayout& layout, Vec2 centre, Color tint) {
    const Vec2 scale = AxisLengths(mToPixels);
    const float pixelSize = layout.fontSize * std::max(scale.x, scale.y);
    const Rect reach = mToPixels.Bounds({centre + layout.bounds.min - layout.fontSize,  // ink may overhang the lines
                                         centre + layout.bounds.max + layout.fontSize});
    if (!(pixelSize >= 1) || reach.Intersection(mSetup.clip).IsEmpty()) return;

    // Text at rest goes onto the screen pixel for pixel; any other is filtered from a size near by.
    const bool exact = !mSetup.scaling && IsUpright(mToPixels) && mToPixels.x.x > 0 &&
                       std::abs(mToPixels.x.x + mToPixels.y.y) < 0.01f * scale.x && pixelSize <= GlyphSheet::kMaxSize;
    const float rasterSize = exact ? pixelSize : GlyphSheet::SizeForFiltering(pixelSize);
    // A font size of 20 rasterised at 40 gives half a unit to each texel.
    const float unitsPerTexel = layout.fontSize / rasterSize;
    // The y axis is negated because glyph rows run downward while the frame's y runs up. Exact
    // text needs no scaling, as a texel is a pixel.
    Affine pen = exact ? Affine() : Affine{mToPixels.x * unitsPerTexel, -mToPixels.y * unitsPerTexel};

    Patch patch = NewPatch({tint}, 1);
    for (const TextLayout::Glyph& placed : layout.glyphs) {
        pen.origin = mToPixels.Point(centre + placed.pen);
        float phase = 0;
        if (exact) {
            // A pen at 12.3 is put at 12 and asks for the glyph shifted by 0.3, so letter spacing
            // stays even without filtering. Vertically the pen is only rounded, which keeps a line
            // of text on one row of pixels.
            phase = pen.origin.x - std::floor(pen.origin.x);
            pen.origin = {std::floor(pen.origin.x), Snap(pen.origin.y)};
        }
        const GlyphSheet::Entry& glyph = mGlyphs.Find(placed.code, rasterSize, phase);
        std::ranges::transform(CornersOf(glyph.texels), patch.corners.begin(), [&](Vec2 texel) {
            return Patch::Corner{pen.Point(texel - glyph.texels.min + glyph.offset), texel};
        });
        mList.Add(nullptr, Blend::Normal, mSetup.clip, patch);
    }
}

}  // namespace vorn
