#pragma once
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace vorn {

/// A graphic that draws whatever a test likes.
class Sketch : public Graphic {
public:
    explicit Sketch(std::function<void(Canvas&)> draw) : mDraw(std::move(draw)) {}
    void Draw(Canvas& canvas) override { mDraw(canvas); }

private:
    std::function<void(Canvas&)> mDraw;
};

/// A scene with one camera, and ways to draw in it and look at the pixels.
class RenderTest : public EngineTest {
protected:
    static constexpr Pixel kInk = Painter::kInk, kWhite = 0xffffffff;
    static constexpr Pixel kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;
    static constexpr glm::ivec2 kHalfSize{540, 960};

    static Sketch& AddSketch(std::function<void(Canvas&)> draw, Node& parent = Scene::Root()) {
        return parent.AddChild("Sketch").Add<Sketch>(std::move(draw));
    }

    static Sketch& AddSquare(Color color, Node& parent = Scene::Root(), float side = 200) {
        Sketch& square = AddSketch([side](Canvas& canvas) { canvas.Fill(Square(side)); }, parent);
        square.SetColor(color);
        return square;
    }

    static Rect Square(float side) { return Rect::Around({0, 0}, Vec2(side)); }

    static TextureRegion MakeRegion(int side, const std::function<Pixel(int x, int y)>& paint) {
        Image image({side, side});
        for (int i = 0; i < side * side; ++i) image.Row(i / side)[i % side] = paint(i % side, i / side);
        return TextureRegion::Whole(std::make_shared<Texture>("Test.png", image.Size(), [image] { return image; }));
    }

    /// Red and green above, blue and white below.
    static TextureRegion Quarters() {
        return MakeRegion(64, [](int x, int y) {
            return std::array{kRed, kGreen, kBlue, kWhite}[y / 32 * 2 + x / 32];
        });
    }

    void Draw(glm::ivec2 size = kHalfSize) { mImage = mRenderer.Draw(size); }

    /// The pixel of the last picture at a place in design units.
    Pixel At(float x, float y) const {
        const glm::ivec2 pixel = Viewport(mImage.Size(), 0).DesignToPixels().Point({x, y});
        return mImage.At(pixel.x, pixel.y);
    }

    static int Red(Pixel pixel) { return static_cast<int>(pixel >> 16 & 0xff); }

    Node& mCamera = Build(R"({"name": "Camera", "Camera": {}, "Blur": {"enabled": false}})");
    Renderer mRenderer;
    Image mImage;
};

}  // namespace vorn
