/*
 * Builds the draw list by going through the cameras in order and letting each visible graphic draw
 * onto a canvas. Glyphs gather in a sheet during that pass, so only afterwards is it known whether
 * they fitted. If not, the scene is drawn again, first with a cleared sheet and then with a larger
 * one for as long as it can grow.
 */
#include "engine/render/frame_builder.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace vorn {

const DrawList& FrameBuilder::Build(const Viewport& viewport) {
    DrawScene(viewport);
    if (mGlyphs.IsFull()) {
        mGlyphs.Clear();
        DrawScene(viewport);
    }
    while (mGlyphs.IsFull() && mGlyphs.Grow()) DrawScene(viewport);
    return mList;
}

void FrameBuilder::DrawScene(const Viewport& viewport) {
    mList.Clear();
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    // Runs on from camera to camera without a search, which works only because the graphics are
    // sorted by the order of Camera::All().
    auto next = graphics.begin();
    for (const Camera* camera : Camera::All()) {
        const Affine worldToPixels = viewport.DesignToPixels() * camera->View();
        const Rect& area = camera == Camera::All().back() ? viewport.PictureAndStrip() : viewport.Picture();
        for (; next != graphics.end() && next->camera == camera; ++next) DrawGraphic(*next, worldToPixels, area);

        const Blur* blur = camera->GetNode().Get<Blur>();
        // Blurs what this camera and those before it drew; later cameras stay sharp.
        if (blur && blur->IsEnabled()) mList.BlurSoFar();
    }
}

void FrameBuilder::DrawGraphic(const PlacedGraphic& placed, const Affine& worldToPixels, const Rect& area) {
    Graphic& graphic = *placed.graphic;
    const Color color = graphic.GetColor().WithAlpha(graphic.Alpha() * placed.alpha);
    if (color.a <= 0 || placed.clip.IsEmpty()) return;
    const Vec2 a = glm::round(worldToPixels.Point(placed.clip.min));
    const Vec2 b = glm::round(worldToPixels.Point(placed.clip.max));
    // The corners are sorted again because the view may flip an axis.
    const Rect clip = area.Intersection({glm::min(a, b), glm::max(a, b)});
    if (clip.IsEmpty()) return;

    const Affine& world = graphic.GetNode().World();
    const float scale = glm::length(worldToPixels.Vector(world.x));
    const uint64_t frame = Time::Frame();
    // A scale of 1 in frame 7 and 1.1 in frame 8 counts as scaling. After a frame in which it was
    // not drawn, a graphic counts as at rest.
    const bool scaling = graphic.mDrawnScale > 0 && graphic.mDrawnFrame + 1 == frame && graphic.mDrawnScale != scale;
    graphic.mDrawnScale = scale;
    graphic.mDrawnFrame = frame;

    Canvas canvas(mList, mGlyphs, {worldToPixels, world, color, clip, scaling});
    graphic.Draw(canvas);
}

}  // namespace vorn
