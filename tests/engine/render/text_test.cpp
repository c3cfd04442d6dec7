/*
 * Lays out text in several scripts and checks the result as numbers, then draws layouts through a
 * canvas to check pixels and the glyph sheet. LinesOf and WidthOf reduce a layout to its lines and
 * its width, so several limits come from the font's own measures. The drawing tests add a sketch
 * that holds its layout by reference, so the layout has to outlive the drawing.
 */
#include "engine/core/utf8.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "render_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using TextTest = RenderTest;

std::vector<std::u32string> LinesOf(std::string_view text, float width) {
    std::vector<std::u32string> lines;
    // NAN equals nothing, so the first glyph always opens a line; otherwise back() would be called
    // on an empty vector.
    float baseline = NAN;
    for (const TextLayout::Glyph& glyph : LayOutText(text, {.box = {width, 0}}).glyphs) {
        // exchange returns the previous baseline while storing this one, so a line starts wherever
        // the pen height changes.
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
        lines.back() += glyph.code;
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return LayOutText(text, {}).bounds.Size().x;
}

TEST_F(TextTest, BreaksLinesAsEachScriptDoes) {
    // The limit is exactly the width of "one two", so a line that just fits must not break. Spaces
    // and newlines leave no glyphs.
    EXPECT_THAT(LinesOf("one two three\nfour", WidthOf("one two")), ElementsAre(U"onetwo", U"three", U"four"));
    EXPECT_THAT(LinesOf("новый уровень", 200), ElementsAre(U"новый", U"уровень"));
    // A line may not open with 。, so 战 moves down with it.
    EXPECT_THAT(LinesOf("关卡挑战。好", 165), ElementsAre(U"关卡挑", U"战。好"));
    EXPECT_THAT(LinesOf("레벨을 완료하세요", 200), ElementsAre(U"레벨을", U"완료하세요"));
}

TEST_F(TextTest, ShrinksToFitAndOwnsUpWhenItCannot) {
    const char* word = "Datenschutzerklärung";
    const float half = WidthOf(word) / 2;
    const TextLayout shrunk = LayOutText(word, {.box = {half, 200}, .minFontSize = 10});
    // The box is half as wide as the word at its normal size of 40, which gives 20, above the
    // minimum of 10.
    EXPECT_EQ(shrunk.fontSize, 20);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflowed);

    // Each style fails in its own way: a minimum above the needed 20, no wrapping, too little
    // height, and no room at all. All 20 letters are kept even so.
    for (const TextStyle& style :
         {TextStyle{.box = {half, 200}, .minFontSize = 30}, TextStyle{.box = {half, 200}, .wrap = false},
          TextStyle{.box = {1000, 30}}, TextStyle{.box = {1, 1}}}) {
        const TextLayout layout = LayOutText(word, style);
        EXPECT_TRUE(layout.overflowed);
        EXPECT_EQ(layout.glyphs.size(), 20);
    }
}

TEST_F(TextTest, AlignsInItsBoxAndKerns) {
    TextStyle style{.box = {400, 200}, .align = TextAlign::Left, .anchor = TextAnchor::Top};
    // The box is centred on the origin with y upwards, so its top is at 100 and text 40 high
    // reaches down to 60.
    EXPECT_EQ(LayOutText("Hi", style).bounds.min, Vec2(-200, 60));
    style.align = TextAlign::Right;
    style.anchor = TextAnchor::Bottom;
    EXPECT_NEAR(glm::distance(LayOutText("Hi", style).bounds.max, Vec2(200, -60)), 0, 0.01);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(TextTest, KnowsItsGlyphsAndEachLanguagesForms) {
    Font& font = Font::Instance();
    for (const char32_t code : std::u32string(U"Añßãœё关體あ한"))
        EXPECT_TRUE(font.HasGlyph(code)) << static_cast<int>(code);
    EXPECT_FALSE(font.HasGlyph(U'ก'));
    const GlyphBitmap simplified = font.Rasterise(U'直', 40);
    font.SetLanguage("ja");
    EXPECT_NE(font.Rasterise(U'直', 40).coverage, simplified.coverage);
    // \xff can never begin a character and gives one replacement; \xe5\x85 is a three-byte
    // character cut short and gives one for both bytes. The z after it survives.
    EXPECT_EQ(DecodeUtf8("a\xff\xe5\x85z"), U"a\ufffd\ufffdz");
}

TEST_F(TextTest, IsCrispAndInPlaceAtEveryWindowSize) {
    const TextLayout layout = LayOutText("I", {.fontSize = 100});
    AddSketch([&](Canvas& canvas) { canvas.DrawText(layout, {0, 0}); });
    for (const glm::ivec2 size : {kHalfSize, {1080, 1920}, {433, 771}}) {
        Draw(size);
        // The letter is white on ink. Its ends lie between 31 and 41 from the centre, at each
        // window size.
        EXPECT_THAT((std::array{At(0, 41), At(0, 31), At(0, -31), At(0, -41)}),
                    ElementsAre(kInk, kWhite, kWhite, kInk));
        const Pixel* row = mImage.Row(size.y / 2);
        // The middle row crosses the stem's two edges, and each may blend one pixel at most.
        EXPECT_LE(std::count_if(row, row + size.x, [](Pixel pixel) { return pixel != kInk && pixel != kWhite; }), 2);
    }
}

TEST_F(TextTest, TheGlyphSheetStaysSmallAndLosesNothingAsSizesComeAndGo) {
    const TextLayout layout = LayOutText("ABCDEFGHKLMNOPQ", {.box = {150, 0}});
    Node& node = AddSketch([&](Canvas& canvas) { canvas.DrawText(layout, {0, 0}); }).GetNode();
    FrameBuilder builder;
    const glm::ivec2 sheetSize = builder.Glyphs().Pixels().Size();
    for (int step = 0; step < 40; ++step) {
        node.SetScale(3 + 0.05f * static_cast<float>(step));
        const DrawList& list = builder.Build(Viewport({1080, 1920}, 0));
        // One patch for each glyph, at every scale from 3 to 4.95: a missing patch means a lost
        // glyph.
        ASSERT_EQ(list.Sharp().front().patches.size(), layout.glyphs.size());
    }
    EXPECT_EQ(builder.Glyphs().Pixels().Size(), sheetSize);
}

TEST_F(TextTest, AScaleTweenReusesItsGlyphs) {
    const TextLayout layout = LayOutText("Level", {});
    Node& node = AddSketch([&](Canvas& canvas) { canvas.DrawText(layout, {0, 0}); }).GetNode();
    FrameBuilder builder;
    int framesWithNewGlyphs = 0;
    for (int step = 0; step < 30; ++step) {
        RunFrames();
        node.SetScale(1 + 0.02f * static_cast<float>(step));
        builder.Build(Viewport(kHalfSize, 0));
        // An empty range, with first equal to last, means that the frame added no glyph.
        const auto [first, last] = builder.Glyphs().TakeChangedRows();
        framesWithNewGlyphs += first < last;
    }
    EXPECT_LE(framesWithNewGlyphs, 4);
}

}  // namespace
}  // namespace vorn
