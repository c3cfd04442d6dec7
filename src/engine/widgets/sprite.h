#pragma once
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace vorn {

struct TextureRegion;

/// A picture of the atlas, nine-sliced when its art has borders. Besides the fields of `Widget`:
///
///     "sprite"          its name; empty draws nothing
///     "fit"             [width, height]: whatever its size, it shrinks in proportion to stay inside this (no limit)
///     "flipX", "flipY"  mirrored left to right, top to bottom (false)
///     "additive"        adds light instead of covering (false)
///     "tiled"           repeats along its width instead of stretching, each tile as high as the widget (false)
class Sprite : public Widget {
public:
    const std::string& SpriteName() const { return mName; }
    /// A sprite that has been given no size takes that of the new picture.
    void SetSprite(std::string_view name);

    void SetFlip(bool flipX, bool flipY) {
        mFlipX = flipX;
        mFlipY = flipY;
    }
    bool IsFlippedX() const { return mFlipX; }
    bool IsFlippedY() const { return mFlipY; }

    Vec2 Size() const override;
    void Read(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    Vec2 NaturalSize() const override;
    const TextureRegion* Region() const;

    std::string mName;
    std::optional<Vec2> mFit;
    bool mFlipX = false;
    bool mFlipY = false;
    bool mAdditive = false;
    bool mTiled = false;

    /// Looked up on first need: a game that draws nothing never opens the atlas.
    mutable const TextureRegion* mRegion = nullptr;
};

}  // namespace vorn
