#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace vorn {

enum class Blend { Normal, Additive };

/// The most that a texture is ever halved. The atlas's gutters are wide enough for this and no more.
inline constexpr int kCoarsestLevel = 2;

/// A convex piece of a texture on the screen, over which texels and opacity change evenly.
struct Patch {
    struct Corner {
        /// In pixels from the top left.
        Vec2 position{0};
        Vec2 texel{0};
        float opacity = 1;
        bool operator==(const Corner&) const = default;
    };

    Rect Bounds() const;
    bool operator==(const Patch&) const = default;

    /// In order around it. A triangle repeats its last.
    std::array<Corner, 4> corners;
    Pixel color = 0;
    /// How many times the texture is best halved for it.
    uint8_t level = 0;
    /// Of a slanting parallelogram: whether the edge from each corner to the next needs smoothing.
    std::array<bool, 4> feathered{};
};

/// The patches of one draw call.
struct Batch {
    /// Null stands for the glyph sheet.
    std::shared_ptr<const Texture> texture;
    Blend blend = Blend::Normal;
    /// Whole pixels.
    Rect clip;
    Rect bounds;
    std::vector<Patch> patches;

    bool operator==(const Batch&) const = default;
};

/// A box outside which the two runs of batches paint the same pixels. Empty when they are the same.
Rect Difference(std::span<const Batch> before, std::span<const Batch> after);

/// One frame, ready to be painted. Making it touches no window and no graphics card.
class DrawList {
public:
    void Clear();

    /// Drops a patch that cannot be seen. Others join the latest batch of their kind, unless something drawn since
    /// lies in their way.
    void Add(const std::shared_ptr<const Texture>& texture, Blend blend, const Rect& clip, const Patch& patch);
    /// Has everything added so far blurred.
    void BlurSoFar() { mBlurred = mCount; }

    /// The batches to blur, and those that go on top of them.
    std::span<const Batch> Blurred() const { return std::span(mBatches).first(mBlurred); }
    std::span<const Batch> Sharp() const { return std::span(mBatches).subspan(mBlurred, mCount - mBlurred); }
    int DrawCalls() const { return static_cast<int>(mCount); }

private:
    /// Those past `mCount` are kept for their memory.
    std::vector<Batch> mBatches;
    size_t mCount = 0;
    size_t mBlurred = 0;
};

}  // namespace vorn
