/*
 * Draws a named region of the atlas, either sliced to the box or repeated along it. The region is
 * looked up by name and kept until the name changes, and it also supplies the natural size that
 * `Size` may then shrink to fit.
 */
#include "engine/widgets/sprite.h"

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"

namespace vorn {
namespace {

void DrawTiles(Canvas& canvas, const TextureRegion& region, const Rect& box, const Brush& brush) {
    const Vec2 tile = region.Size() * (box.Size().y / region.Size().y);
    // Tiles under one unit wide are not drawn, which also bounds the number of draws below.
    if (tile.x < 1) return;
    const float tiles = box.Size().x / tile.x;
    for (int i = 0; i < static_cast<int>(std::ceil(tiles)); ++i) {
        const Vec2 corner = box.min + Vec2(tile.x * static_cast<float>(i), 0);
        // The last tile may be partial: a box of 250 by 50 with tiles of 100 gives 2.5, so the
        // third shows half.
        const float shown = std::min(tiles - static_cast<float>(i), 1.f);
        canvas.DrawPart(region, {corner, corner + tile}, {Vec2(0), {shown, 1}}, brush);
    }
}

}  // namespace

VORN_COMPONENT(Sprite);

void Sprite::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Named(Reference::Sprite, "sprite", mName);
    fields("fit", mFit);
    fields("flipX", mFlipX);
    fields("flipY", mFlipY);
    fields("additive", mAdditive);
    fields("tiled", mTiled);
}

void Sprite::SetSprite(std::string_view name) {
    if (name == mName) return;
    mName = name;
    mRegion = nullptr;
}

Vec2 Sprite::Size() const {
    const Vec2 size = Widget::Size();
    if (!mFit || size.x <= 0 || size.y <= 0) return size;
    // The 1 forbids growing: 400 by 200 fitted into 200 by 200 is halved to 200 by 100.
    return size * std::min({1.f, mFit->x / size.x, mFit->y / size.y});
}

Vec2 Sprite::NaturalSize() const {
    return Region() ? Region()->Size() : Vec2(0);
}

const TextureRegion* Sprite::Region() const {
    if (!mRegion) mRegion = Atlas::Instance().Find(mName);
    return mRegion;
}

void Sprite::Draw(Canvas& canvas) {
    const TextureRegion* region = Region();
    const Rect box = Box();
    if (!region || box.IsEmpty()) return;
    const Brush brush{.blend = mAdditive ? Blend::Additive : Blend::Normal, .flipX = mFlipX, .flipY = mFlipY};
    if (mTiled) return DrawTiles(canvas, *region, box, brush);
    canvas.DrawSliced(*region, box, brush);
}

}  // namespace vorn
