/*
 * Checks whole frames: the order of graphics, clipping and fading by panels, cameras, blur, screen
 * bars, batching and partial repainting. Most tests build a small scene, render it with the
 * software painter and compare pixels in design units. One test sends the same scene through the
 * SDL painter and expects equal pixels, and another compares a renderer that has drawn before with
 * a new one.
 */
#include "engine/core/device.h"
#include "engine/render/draw_order.h"
#include "engine/render/paint/gpu_painter.h"
#include "engine/render/panel.h"
#include "engine/render/sdl_pointer.h"
#include "engine/render/text/text_layout.h"
#include "render_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using RendererTest = RenderTest;

constexpr Color kPureRed{1, 0, 0};

// This camera has the greater depth, so what it draws comes after the main camera's picture. Tests
// hang their squares beneath the returned node.
Node& AddFrontCamera() {
    Node& node = Scene::Root().AddChild("Front");
    node.SetLayer(Layer("Front"));
    auto& camera = node.Add<Camera>();
    camera.SetLayers({"Front"});
    camera.SetDepth(1);
    return node;
}

TEST_F(RendererTest, OrdersByCameraThenPanelThenDepthThenTree) {
    Graphic& front = AddSquare({}, AddFrontCamera());
    front.SetDepth(-5);
    Node& outer = Build(R"({"Panel": {"depth": 2}, "children": [{"name": "Inner", "Panel": {"depth": 1}}]})");
    Graphic& inOuter = AddSquare({}, outer);
    Graphic& deep = AddSquare({}, *outer.Find("Inner"));
    deep.SetDepth(9);
    Graphic& first = AddSquare({}, *outer.Find("Inner"));
    Graphic& second = AddSquare({}, *outer.Find("Inner"));
    AddSquare({}).SetEnabled(false);
    AddSquare({}).GetNode().SetActive(false);
    AddSquare({}).GetNode().SetLayer(Layer("Unseen"));

    std::vector<Graphic*> order;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder()) order.push_back(placed.graphic);
    // The camera outranks everything, so `front` is last despite its depth of -5. The inner panel
    // is judged by its own depth, 1 before 2, though it lies inside the outer one. `first` and
    // `second` tie and keep the order of the tree.
    EXPECT_THAT(order, ElementsAre(&first, &second, &deep, &inOuter, &front));
}

TEST_F(RendererTest, NestedPanelsClipAndFadeTogether) {
    Node& outer = Build(R"({"Panel": {"clip": [200, 400], "alpha": 0.5}, "children": [
        {"name": "Inner", "pos": [100, 0], "Panel": {"clip": [200, 100]}, "Opacity": {"alpha": 0.5}}]})");
    const Sketch& square = AddSquare(kPureRed, *outer.Find("Inner"), 1000);
    Draw();
    // Two alphas of 0.5 leave a quarter of the red over the background: 12 + 243 / 4 = 72.
    EXPECT_NEAR(Red(At(50, 0)), 12 + (255 - 12) / 4, 2);
    for (const Vec2 outside : {Vec2(-2, 0), Vec2(102, 0), Vec2(50, 52)}) EXPECT_EQ(At(outside.x, outside.y), kInk);
    // The outer clip spans -100 to 100 across, the inner one 0 to 200 because of its place at 100.
    // What both allow is 0 to 100, and the lower height of the inner one wins.
    EXPECT_EQ(PlacementOf(square.GetNode()).clip, (Rect{{0, -50}, {100, 50}}));
}

TEST_F(RendererTest, MovingTheCameraMovesPictureAndTouchesAlike) {
    AddSquare(kPureRed);
    mCamera.SetPosition({300, 0});
    Draw();
    EXPECT_EQ(At(-300, 0), kRed);
    EXPECT_EQ(At(0, 0), kInk);
    // The origin is 300 units left of the camera. At half size that is 150 pixels left of the
    // middle at 270, which gives 120.
    EXPECT_NEAR(glm::distance(Camera::Main()->WorldToScreen({0, 0}), Vec2(120, 480)), 0, 0.01);
    EXPECT_NEAR(glm::length(Camera::Main()->ScreenToWorld({120, 480})), 0, 0.01);
}

TEST_F(RendererTest, BlursUpToItsCameraAndNoFurther) {
    AddSquare(kPureRed);
    AddSquare(kPureRed, AddFrontCamera()).GetNode().SetPosition({0, 500});
    mCamera.Get<Blur>()->SetEnabled(true);
    for (const glm::ivec2 size : {kHalfSize, glm::ivec2(333, 777)}) {
        Draw(size);
        EXPECT_NEAR(Red(At(0, 0)), 255, 2);
        // The square ends at 100. Blur must carry red outwards past that edge and thin it out
        // within, while the front camera's square keeps a hard edge at the same distance.
        EXPECT_GT(Red(At(110, 0)), 40);
        EXPECT_LT(Red(At(90, 0)), 230);
        EXPECT_EQ(At(90, 500), kRed);
        EXPECT_EQ(At(110, 500), kInk);
    }
}

TEST_F(RendererTest, KeepsBarsClearAndLeavesTheStripToTheFrontCamera) {
    AddSquare(kPureRed, Scene::Root(), 5000);
    AddSquare({0, 1, 0}, AddFrontCamera()).GetNode().SetPosition({0, -1060});
    Device::Instance().bottomStrip = 200;
    // The strip of 200 units takes 20 of the 212 rows at a scale of 0.1. The remaining 192 rows
    // make the picture 108 pixels wide, so it fills columns 46 to 153, with a bar on either side.
    Draw({200, 212});
    EXPECT_THAT((std::array{mImage.At(45, 9), mImage.At(46, 9), mImage.At(153, 9), mImage.At(154, 9)}),
                ElementsAre(kInk, kRed, kRed, kInk));
    // The main camera's oversized square must stop at row 191. The green one spans -1160 to -960
    // in height, which is just the strip, rows 192 to 211.
    EXPECT_THAT((std::array{mImage.At(50, 191), mImage.At(50, 192), mImage.At(100, 211)}),
                ElementsAre(kRed, kInk, kGreen));
}

TEST_F(RendererTest, BatchesWhatDoesNotOverlapAndCullsWhatIsOutside) {
    const TextureRegion brick = Quarters();
    const TextLayout number = LayOutText("42", {});
    for (int i = 0; i < 60; ++i) {
        AddSketch([&](Canvas& canvas) {
            canvas.Draw(brick, Square(90));
            canvas.DrawText(number, {0, 0});
        })
            .GetNode()
            .SetPosition(Vec2(i % 10 - 5, i / 10) * 100.f);
    }
    // It has a texture of its own, so it would cost a further draw call if it were not culled. It
    // begins at 555, beyond the edge of the screen at 540.
    AddSketch([far = Quarters()](Canvas& canvas) { canvas.Draw(far, Square(90)); }).GetNode().SetPosition({600, 0});
    Draw();
    EXPECT_LE(mRenderer.DrawCalls(), 4);

    // Overlaps what was drawn before, so batching must not move the earlier numbers behind it in
    // the order. The samples run across the number at (200, 200).
    AddSketch([&](Canvas& canvas) { canvas.Draw(brick, Square(1000)); });
    Draw();
    for (float x = 190; x < 210; ++x) EXPECT_EQ(At(x, 200), kGreen) << "a number shows through what covers it";
}

TEST_F(RendererTest, SdlPaintsTheSamePictureAsTheSoftwarePainter) {
    const TextureRegion region = Quarters();
    AddSketch([&](Canvas& canvas) {
        canvas.Draw(region, Square(600));
        canvas.Draw(region, Rect::Around({0, 600}, Vec2(64)));
        canvas.Draw(region, Rect::Around({200, 600}, Vec2(32)));
        canvas.Draw(region, Square(200), {.blend = Blend::Additive, .flipX = true});
    });
    Node& panel = Build(R"({"pos": [0, -600], "Panel": {"clip": [100, 100]}})");
    AddSquare({1, 0, 1}, panel);

    FrameBuilder builder;
    const Viewport viewport(kHalfSize, 0);
    Image painted(kHalfSize);
    // The surface paints into the pixels of `painted`, which therefore has to outlive it, the
    // renderer and the painter.
    const auto surface = SurfaceOver(painted);
    const SdlPointer<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    const auto painter = MakeGpuPainter(*sdl);
    const auto paint = [&] {
        painter->Paint(builder.Build(viewport), builder.Glyphs(), viewport);
        // SDL queues its drawing, so without the flush `painted` could be read before the pixels
        // arrive.
        SDL_RenderFlush(sdl.get());
    };
    paint();
    Draw();
    // The places cover plain, additive and shrunken drawing. The last one is inside the magenta
    // square but outside the clip, which ends at 50.
    for (const Vec2 place :
         {Vec2(-200, 200), {200, 200}, {50, 50}, {-16, 616}, {16, 616}, {192, 608}, {0, -600}, {90, -600}}) {
        const glm::ivec2 pixel = viewport.DesignToPixels().Point(place);
        EXPECT_EQ(painted.At(pixel.x, pixel.y), At(place.x, place.y)) << place.x << ", " << place.y;
    }

    mCamera.Get<Blur>()->SetEnabled(true);
    paint();
    // Lets At and Red look at SDL's picture. Blurred pixels are held to ranges, not to equality
    // with the software painter.
    mImage = painted;
    EXPECT_GT(Red(At(-200, 200)), 240);
    EXPECT_THAT(Red(At(-304, 200)), testing::AllOf(testing::Gt(30), testing::Lt(220)));
}

TEST_F(RendererTest, RepaintingWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    const TextureRegion region = Quarters();
    Node& back = AddSketch([&](Canvas& canvas) { canvas.Draw(region, Square(700)); }).GetNode();
    Node& front = AddFrontCamera();
    Sketch& square = AddSquare({1, 1, 0, 0.5f}, front);
    Blur& blur = *mCamera.Get<Blur>();
    // The changes build on one another: the square is hidden and the back moved while the blur is
    // on, so the area to repaint has to include its spread.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { square.GetNode().SetRotation(30); },
        [&] {
            square.GetNode().SetPosition({400, 100});
        },
        [&] {
            AddSquare({0, 1, 1}, front, 50);
        },
        [&] { blur.SetEnabled(true); },
        [&] { square.SetEnabled(false); },
        [&] {
            back.SetPosition({0, 300});
        },
        [&] { blur.SetEnabled(false); },
        [&] { back.SetActive(false); },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        Draw({135, 240});
        // A new renderer has no earlier picture to reuse, so a stale pixel in mImage shows up as a
        // difference.
        const Image fresh = Renderer().Draw(mImage.Size());
        EXPECT_TRUE(std::equal(fresh.Row(0), fresh.Row(240), mImage.Row(0))) << "after change " << step;
    }
}

}  // namespace
}  // namespace vorn
