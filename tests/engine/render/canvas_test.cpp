/*
 * Draws small test pictures through each kind of canvas call and looks at single pixels of the
 * result. Show puts a drawing into a scene of its own, renders it and removes it, after which
 * Corners and At read the last image. The pictures have plain colours in known places, so that a
 * wrong turn, seam or fringe shows up as an unexpected colour.
 */
#include <set>

#include "render_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class CanvasTest : public RenderTest {
protected:
    void Show(std::function<void(Canvas&)> draw, glm::ivec2 size = kHalfSize, float degrees = 0) {
        Node& node = AddSketch(std::move(draw)).GetNode();
        node.SetRotation(degrees);
        Draw(size);
        // Removed at once so that the next Show in the same test does not draw over it; the pixels
        // stay in mImage.
        node.Destroy();
    }

    // In the order in which Quarters lists its colours: upper left, upper right, lower left, lower
    // right.
    std::array<Pixel, 4> Corners() const { return {At(-50, 50), At(50, 50), At(-50, -50), At(50, -50)}; }

    /// White, in a red border of 16.
    static TextureRegion Framed() {
        TextureRegion region = MakeRegion(64, [](int x, int y) {
            return std::min({x, y, 63 - x, 63 - y}) < 16 ? kRed : kWhite;
        });
        region.slice = {16, 16, 16, 16};
        return region;
    }

    TextureRegion mQuarters = Quarters();
};

TEST_F(CanvasTest, FlipsTurnsTintsAndAdds) {
    Show([&](Canvas& canvas) { canvas.Draw(mQuarters, Square(200)); });
    EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // The flip brings blue and white to the top, and the tint then takes away their blue, leaving
    // black and yellow.
    Show([&](Canvas& canvas) { canvas.Draw(mQuarters, Square(200), {.tint = {1, 1, 0}, .flipY = true}); });
    EXPECT_THAT(Corners(), ElementsAre(0xff000000, 0xffffff00, kRed, kGreen));
    // A positive angle turns counterclockwise: green goes from the upper right to the upper left.
    Show([&](Canvas& canvas) { canvas.DrawTurned(mQuarters, {0, 0}, {200, 200}, 90); });
    EXPECT_THAT(Corners(), ElementsAre(kGreen, kWhite, kRed, kBlue));
    Show([&](Canvas& canvas) {
        canvas.Draw(mQuarters, Square(200));
        canvas.Draw(mQuarters, Square(200), {.blend = Blend::Additive, .flipX = true});
    });
    EXPECT_THAT(Corners(), ElementsAre(0xffffff00, 0xffffff00, kWhite, kWhite));
}

TEST_F(CanvasTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
    const TextureRegion framed = Framed();
    Show([&](Canvas& canvas) { canvas.DrawSliced(framed, Square(80)); });
    EXPECT_THAT((std::array{At(41, 0), At(39, 0), At(27, 0), At(19, 0)}), ElementsAre(kInk, kRed, kRed, kWhite));
    // Two borders of 16 need 32 units but have 16, so they must shrink: red still reaches both
    // edges at 8 and nothing spills past them.
    Show([&](Canvas& canvas) { canvas.DrawSliced(framed, Rect::Around({0, 0}, {400, 16})); });
    EXPECT_THAT((std::array{At(0, 9), At(0, 7), At(0, -7), At(0, -9)}), ElementsAre(kInk, kRed, kRed, kInk));
}

// Where two slices overlapped, the half-transparent white would be blended twice, and a gap would
// let the background through. Either gives a second shade, so a single one proves the joins clean.
TEST_F(CanvasTest, TranslucentSlicesShowNoSeamsAtAnySizeOrAngle) {
    TextureRegion plain = MakeRegion(64, [](int, int) { return 0x80ffffff; });
    plain.slice = {21, 21, 21, 21};
    for (const glm::ivec2 size : {kHalfSize, {1080, 1920}, {433, 771}}) {
        for (const float degrees : {0.f, 17.f, 45.f}) {
            Show([&](Canvas& canvas) { canvas.DrawSliced(plain, Square(101)); }, size, degrees);
            std::set<Pixel> shades;
            for (int i = 0; i < 100 * 100; ++i) {
                const Vec2 place(i % 100 - 50, i / 100 - 50);
                // The joins lie 50.5 - 21 = 29.5 from the middle and are well within reach, while
                // a radius of 46 stays clear of the outer edge at any angle.
                if (glm::length(place) < 46) shades.insert(At(place.x, place.y));
            }
            EXPECT_EQ(shades.size(), 1) << size.x << " wide, at " << degrees;
        }
    }
}

TEST_F(CanvasTest, SlantingEdgesAreSmooth) {
    const TextureRegion framed = Framed();
    for (const auto draw : {&Canvas::Draw, &Canvas::DrawSliced}) {
        // A call through a member pointer has no default arguments, hence the explicit {}.
        Show([&](Canvas& canvas) { (canvas.*draw)(framed, Square(200), {}); }, kHalfSize, 3);
        std::set<Pixel> shades;
        // The upper edge, turned by 3 degrees, climbs about 4 units along this row and crosses it
        // slowly. A hard edge would give two shades only.
        for (float x = -40; x < 40; x += 2) shades.insert(At(x, 101));
        EXPECT_GT(shades.size(), 10);
    }
}

TEST_F(CanvasTest, TransparentBlackLeavesNoDarkFringe) {
    Image disc({64, 64});
    for (int i = 0; i < 64 * 64; ++i) {
        if (glm::length(Vec2(i % 64, i / 64) - 32.f) < 25) disc.Row(i / 64)[i % 64] = kWhite;
    }
    // Taken before the colours are bled, so Halved has to keep transparent black out of its
    // averages by itself.
    const Image half = disc.Halved();
    disc.BleedColors();
    const auto region = TextureRegion::Whole(std::make_shared<Texture>("Disc.png", disc.Size(), [&] { return disc; }));
    Show(
        [&](Canvas& canvas) {
            canvas.Fill(Square(400));
            canvas.Draw(region, Square(300));
        },
        {1080, 1920});
    // White on white must vanish. The row crosses the rim of the disc at about x = 110, where a
    // dark fringe would show.
    for (float x = 0; x < 150; ++x) EXPECT_EQ(At(x, 40), kWhite);
    for (int x = 0; x < 32; ++x) EXPECT_TRUE(half.At(x, 8) == 0 || Red(half.At(x, 8)) == 255);
}

TEST_F(CanvasTest, FillsPartsWavesTrianglesAndMasks) {
    Show([&](Canvas& canvas) { canvas.DrawPart(mQuarters, Square(200), {{0, 0}, {0.5f, 1}}); });
    EXPECT_THAT(Corners(), ElementsAre(kRed, kInk, kBlue, kInk));
    // One wave fits the width, with its trough at the left and its crest at the right. An
    // amplitude of 70 takes it past both sample heights of 50.
    Show([&](Canvas& canvas) { canvas.DrawBelowWave(mQuarters, Square(200), {.amplitude = 70, .length = 200}); });
    EXPECT_THAT(Corners(), ElementsAre(kInk, kGreen, kInk, kWhite));
    Show([&](Canvas& canvas) {
        // Each corner has a place and a texture position that agree with Square(200): 150 of 200
        // units across is 0.75.
        const std::array<MeshVertex, 3> triangle{
            {{{-100, 100}, {0, 1}}, {{-100, -100}, {0, 0}}, {{50, -100}, {0.75f, 0}}}};
        canvas.DrawTriangles(mQuarters, triangle);
    });
    EXPECT_THAT((std::array{At(-90, 50), At(50, 50), At(-50, -50)}), ElementsAre(kRed, kInk, kBlue));

    // The mask is smaller than the picture and blue, yet red and green come through unchanged: it
    // is stretched to fit, and only its opacity counts.
    const auto mask = MakeRegion(8, [](int, int y) { return y < 4 ? kBlue : 0; });
    const auto masked = TextureRegion::Whole(Texture::Masked(mQuarters.texture, mask.texture));
    Show([&](Canvas& canvas) { canvas.Draw(masked, Square(200)); });
    EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kInk, kInk));
}

TEST_F(CanvasTest, AbsurdPlacesAndSizesDoNoHarm) {
    Show([&](Canvas& canvas) {
        for (const float side : {0.f, 1e-6f, -50.f, 1e12f, NAN, INFINITY}) {
            canvas.DrawTurned(mQuarters, {side, 0}, {side, 10}, 30);
            canvas.DrawSliced(Framed(), Square(side));
            canvas.DrawBelowWave(mQuarters, Square(side), {});
        }
        canvas.Draw({}, Square(100));
        // Drawn last, so a white centre shows that the canvas still works after all the calls
        // above.
        canvas.Fill(Square(200));
    });
    EXPECT_EQ(At(0, 0), kWhite);
}

}  // namespace
}  // namespace vorn
