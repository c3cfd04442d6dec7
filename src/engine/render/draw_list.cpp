/*
 * Gathers patches into as few batches as it can without changing the picture, and finds what
 * differs between two runs of batches. `Add` searches back from the newest batch for one with the
 * same texture, blend and clip, and stops where joining would put the patch beneath something it
 * must cover. Batches before `mBlurred` are closed to later patches, so the blurred part stays
 * apart from the sharp one.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace vorn {
namespace {

/// How far back a patch looks for a batch to join.
constexpr size_t kBatchesSearched = 8;
/// Up to this many patches, a batch is looked through rather than taken for its bounding box.
constexpr size_t kPatchesSearched = 64;

// Boxes that merely touch do not overlap, so tiles side by side do not block each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsInTheWay(const Batch& batch, const Rect& bounds) {
    if (!Overlap(batch.bounds, bounds)) return false;
    // Taking a big batch for its box can only cost an extra batch; it cannot put patches in the
    // wrong order.
    return batch.patches.size() > kPatchesSearched ||
           std::any_of(batch.patches.rbegin(), batch.patches.rend(),
                       [&](const Patch& patch) { return Overlap(patch.Bounds(), bounds); });
}

void Include(Rect& box, const Rect& more) {
    box = box.IsEmpty() ? more : box.Union(more);
}

void IncludeDifference(Rect& box, std::span<const Patch> before, std::span<const Patch> after) {
    // Patches are compared place by place, so one inserted early makes the later ones count as
    // changed unless they equal their new counterparts.
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        if (i < before.size()) Include(box, before[i].Bounds());
        if (i < after.size()) Include(box, after[i].Bounds());
    }
}

}  // namespace

Rect Patch::Bounds() const {
    const auto& [a, b, c, d] = corners;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

Rect Difference(std::span<const Batch> before, std::span<const Batch> after) {
    Rect box;
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const Batch* old = i < before.size() ? &before[i] : nullptr;
        const Batch* fresh = i < after.size() ? &after[i] : nullptr;
        if (old && fresh && old->texture == fresh->texture && old->blend == fresh->blend && old->clip == fresh->clip) {
            IncludeDifference(box, old->patches, fresh->patches);
            continue;
        }
        // With another texture, blend or clip, equal patches may still paint differently, so both
        // batches count whole.
        if (old) Include(box, old->bounds);
        if (fresh) Include(box, fresh->bounds);
    }
    constexpr float kFeatherReach = 2;
    return box.IsEmpty() ? box : Rect{glm::floor(box.min) - kFeatherReach, glm::ceil(box.max) + kFeatherReach};
}

void DrawList::Clear() {
    for (Batch& batch : mBatches) {
        // Lets go of the texture but keeps the patch storage, which `Add` fills again in the next
        // frame.
        batch.texture.reset();
        batch.patches.clear();
    }
    mCount = mBlurred = 0;
}

void DrawList::Add(const std::shared_ptr<const Texture>& texture, Blend blend, const Rect& clip, const Patch& patch) {
    const Rect whole = patch.Bounds();
    const Vec2 size = whole.Size();
    // The top byte of the colour is its opacity.
    if (patch.color >> 24 == 0 || whole.IsEmpty() || !std::isfinite(size.x + size.y) || !Overlap(whole, clip)) return;
    const Rect bounds = whole.Intersection(clip);

    // With 20 batches the search ends at 12. The inner minimum keeps the unsigned subtraction from
    // wrapping when there are fewer than eight.
    const size_t first = std::max(mBlurred, mCount - std::min(mCount, kBatchesSearched));
    for (size_t i = mCount; i-- > first;) {
        Batch& batch = mBatches[i];
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip) {
            batch.bounds = batch.bounds.Union(bounds);
            batch.patches.push_back(patch);
            return;
        }
        if (IsInTheWay(batch, bounds)) break;
    }

    if (mCount == mBatches.size()) mBatches.emplace_back();
    Batch& batch = mBatches[mCount++];
    batch.texture = texture;
    batch.blend = blend;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.patches.push_back(patch);
}

}  // namespace vorn
