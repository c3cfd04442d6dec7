#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/render/image.h"

namespace vorn {

struct GlyphBitmap;

/// The glyphs in use, in white, each made for the very size at which it is shown. When the sheet is full it starts
/// afresh; it grows only if a single frame needs more.
class GlyphSheet {
public:
    /// Larger text is magnified from this size.
    static constexpr float kMaxSize = 320;
    /// A place that is always solid white.
    static constexpr Vec2 kWhiteTexel{2, 2};

    struct Entry {
        /// Empty for a glyph without ink, or without room.
        Rect texels;
        /// From the pen to the top left corner, y down.
        Vec2 offset{0};
    };

    GlyphSheet();

    /// One of a few sizes, a little above `pixelSize`.
    static float SizeForFiltering(float pixelSize);

    /// `phase` is how far into its pixel the pen stands, from 0 to 1.
    const Entry& Find(char32_t code, float pixelSize, float phase);

    /// Whether a glyph has found no room since the last `Clear`.
    bool IsFull() const { return mFull; }
    void Clear();
    /// Clears it at twice the side. False when it is as large as it may be.
    bool Grow();

    const Image& Pixels() const { return mImage; }
    /// The first row that has changed since the last call, and the one after the last.
    std::pair<int, int> TakeChangedRows() { return std::exchange(mChangedRows, {mImage.Size().y, 0}); }

private:
    Entry Place(const GlyphBitmap& bitmap);

    Image mImage;
    std::unordered_map<uint64_t, Entry> mEntries;
    /// Glyphs stand side by side on shelves, of which only the last is open.
    glm::ivec2 mCursor{0};
    int mShelfHeight = 0;
    std::pair<int, int> mChangedRows;
    bool mFull = false;
};

}  // namespace vorn
