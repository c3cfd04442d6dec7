/*
 * Draws each glyph once for its size and pen phase, and packs it with the others into one image.
 * Find looks it up by a packed key; a new one is drawn by Font, often enlarged, then averaged down
 * by Reduce and put on the open shelf by Place. Once a glyph finds no room, new ones get empty
 * entries until the sheet is cleared or grown. Both drop all entries, so references from Find do
 * not outlive them.
 */
#include "engine/render/text/glyph_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/font.h"

namespace vorn {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
// White without alpha, so that filtering across a glyph's edge fades it without darkening it.
constexpr Pixel kClear = 0x00ffffff;
constexpr int kWhiteSide = 4;

/// Small glyphs are made larger and reduced, which gives them sizes and places finer than a pixel.
int OversamplingFor(float pixelSize) {
    if (pixelSize <= 32) return 4;
    return pixelSize <= 80 ? 2 : 1;
}

/// Moves the bitmap right by `shift` of its own pixels, and averages squares of `factor` pixels.
GlyphBitmap Reduce(const GlyphBitmap& large, int factor, int shift) {
    if (large.coverage.empty()) return {};
    const glm::ivec2 corner = large.offset + glm::ivec2(shift, 0);
    GlyphBitmap small;
    // Rounding down, also below zero, keeps `lead` from 0 to `factor` - 1. With a corner at 7 and
    // a factor of 4, the offset is 1 and the lead 3, so 10 pixels spread over 4.
    small.offset = glm::floor(Vec2(corner) / static_cast<float>(factor));
    const glm::ivec2 lead = corner - small.offset * factor;
    small.size = (lead + large.size + factor - 1) / factor;

    std::vector<int> sums(static_cast<size_t>(small.size.x) * small.size.y);
    for (int y = 0; y < large.size.y; ++y) {
        for (int x = 0; x < large.size.x; ++x) {
            sums[(y + lead.y) / factor * small.size.x + (x + lead.x) / factor] += large.coverage[y * large.size.x + x];
        }
    }
    for (const int sum : sums) small.coverage.push_back(static_cast<uint8_t>(sum / (factor * factor)));
    return small;
}

}  // namespace

GlyphSheet::GlyphSheet() : mImage(glm::ivec2(kFirstSide)) {
    Clear();
}

float GlyphSheet::SizeForFiltering(float pixelSize) {
    // Sizes go up in steps of the square root of two: 20 becomes about 22.6.
    return std::clamp(std::exp2(std::ceil(2 * std::log2(pixelSize)) / 2), 8.f, kMaxSize);
}

const GlyphSheet::Entry& GlyphSheet::Find(char32_t code, float pixelSize, float phase) {
    const int factor = OversamplingFor(pixelSize);
    const auto size = static_cast<int>(std::lround(pixelSize * static_cast<float>(factor)));
    // At a factor of 4, a phase of 0.6 gives a shift of 2, which is half a final pixel.
    const auto shift = static_cast<int>(phase * static_cast<float>(factor));
    Font& font = Font::Instance();
    // The lowest three bits hold the shift, the next three the factor, and the rest the font's
    // revision, so glyphs of an old fallback are not found again.
    const auto variant = static_cast<uint16_t>(font.Revision() << 6 | factor << 3 | shift);

    const auto [entry, isNew] =
        mEntries.try_emplace(uint64_t{code} << 32 | static_cast<uint64_t>(size) << 16 | variant);
    if (isNew && !mFull) entry->second = Place(Reduce(font.Rasterise(code, size), factor, shift));
    return entry->second;
}

GlyphSheet::Entry GlyphSheet::Place(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2;  // a clear rim, for filtering to fade into
    // The next shelf starts below the tallest glyph of this one.
    if (mCursor.x + size.x > mImage.Size().x) mCursor = {0, mCursor.y + std::exchange(mShelfHeight, 0)};
    if (mCursor.y + size.y > mImage.Size().y || size.x > mImage.Size().x) {
        mFull = true;
        return {};
    }

    for (int y = 0; y < bitmap.size.y; ++y) {
        Pixel* row = mImage.Row(mCursor.y + 1 + y) + mCursor.x + 1;
        for (int x = 0; x < bitmap.size.x; ++x) row[x] = kClear | Pixel{bitmap.coverage[y * bitmap.size.x + x]} << 24;
    }
    // The texels include the rim, so the offset moves out by one pixel as well.
    const Entry entry{{mCursor, mCursor + size}, bitmap.offset - 1};
    mChangedRows = {std::min(mChangedRows.first, mCursor.y), std::max(mChangedRows.second, mCursor.y + size.y)};
    mCursor.x += size.x;
    mShelfHeight = std::max(mShelfHeight, size.y);
    return entry;
}

void GlyphSheet::Clear() {
    mImage.Fill(kClear);
    for (int y = 0; y < kWhiteSide; ++y) std::fill_n(mImage.Row(y), kWhiteSide, ToPixel({}));
    mEntries.clear();
    // The white square opens the first shelf, with a clear pixel beside and below it.
    mShelfHeight = kWhiteSide + 1;
    mCursor = {kWhiteSide + 1, 0};
    mChangedRows = {0, mImage.Size().y};
    mFull = false;
}

bool GlyphSheet::Grow() {
    if (mImage.Size().x >= kLargestSide) return false;
    // The old pixels are not copied, so glyphs have to be found again.
    mImage = Image(mImage.Size() * 2);
    Clear();
    return true;
}

}  // namespace vorn
