/*
 * Builds layouts, progress bars, sprites and labels from JSON and compares the positions, sizes
 * and texts they arrive at. ChildPositions reads a layout back in the order of the children,
 * whatever order the layout placed them in. The other widgets are asked for their own sizes and
 * texts, or measured from outside through WidgetBounds.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using WidgetTest = EngineTest;

std::vector<Vec2> ChildPositions(const Node& node) {
    std::vector<Vec2> positions;
    for (const auto& child : node.Children()) positions.push_back(child->Position());
    return positions;
}

TEST_F(WidgetTest, AGridFillsRowsAndSkipsInactiveChildren) {
    Node& grid = Build(R"({"GridLayout": {"cell": [100, 50], "columns": 2, "pivot": "top", "centerRows": true},
                           "children": [{}, {"active": false, "pos": [7, 7]}, {}, {}]})");
    RunFrames();
    // The inactive child takes no cell and keeps its place. Two cells of 100 stand at -50 and 50,
    // in rows centred at -25 and -75, and the last child is alone in its row and so is centred at
    // 0.
    EXPECT_THAT(ChildPositions(grid), ElementsAre(Vec2(-50, -25), Vec2(7, 7), Vec2(50, -25), Vec2(0, -75)));
}

TEST_F(WidgetTest, ATableStacksWidgetsInItsOwnOrderAndLeavesLaterMovesAlone) {
    // At scale 0 all world sizes are zero, so the layout has to measure its children in its own
    // space.
    Node& table = Build(R"({"scale": 0, "TableLayout": {"direction": "up", "padding": 10, "pivot": "bottom"},
        "children": [
            {"name": "2", "Widget": {"size": [80, 40]}},
            {"name": "1", "Widget": {"size": [80, 100]}, "children": [{"pos": [0, -100], "Widget": {"size": 20}}]}]})");
    auto& layout = *table.Get<TableLayout>();
    layout.SetSort([](const Node& a, const Node& b) { return a.Name() < b.Name(); });
    layout.Reposition();
    // "1" comes first. With its child it reaches from -110 to 50, so it sits at 110 and ends at
    // 160. "2" follows after the padding of 10 and half its height: 160 + 10 + 20 = 190.
    EXPECT_THAT(ChildPositions(table), ElementsAre(Vec2(0, 190), Vec2(0, 110)));

    table.Find("2")->SetPosition({0, 900});
    RunFrames();
    // The layout does not run again by itself, so a position set later stays.
    EXPECT_EQ(table.Find("2")->Position().y, 900);
}

TEST_F(WidgetTest, AProgressBarGrowsFromItsLeftEdge) {
    Node& node = Build(R"({"ProgressBar": {"fill": "Fill"},
                           "children": [{"name": "Fill", "Sprite": {"size": [400, 24]}}]})");
    auto& bar = *node.Get<ProgressBar>();
    // A quarter of 400 ends at -100. A tiny value still shows a fill as wide as it is high, 24,
    // and a value above 1 counts as 1.
    for (const auto& [value, right] : {std::pair{0.25f, -100.f}, {0.001f, -176.f}, {3.f, 200.f}}) {
        bar.SetValue(value);
        EXPECT_EQ(WidgetBounds(node), (Rect{{-200, -12}, {right, 12}}));
    }
    bar.SetValue(std::nanf(""));
    EXPECT_EQ(bar.Value(), 0);
    // NaN becomes 0, and at 0 the fill has no bounds at all instead of the least width of 24.
    EXPECT_FALSE(WidgetBounds(node));
}

TEST_F(WidgetTest, ASpriteOnlyEverShrinksToFit) {
    auto& sprite = *Build(R"({"Sprite": {"size": [400, 200], "fit": 100}})").Get<Sprite>();
    // The longer side goes from 400 to 100, and the other side by the same quarter from 200 to 50.
    EXPECT_EQ(sprite.Size(), Vec2(100, 50));
    sprite.SetSize({30, 60});
    EXPECT_EQ(sprite.Size(), Vec2(30, 60));
}

TEST_F(WidgetTest, ALabelResolvesItsIdWhenMadeAndWhenSet) {
    TextSource::Instance().lookUp = [](const std::string& id) { return id == "Blank" ? "" : "<" + id + ">"; };
    // The node is inactive, so the id must be resolved while the label is made, not when it is
    // enabled. It wins over "text".
    auto& label = *Build(R"({"active": false, "Label": {"textId": "Ok", "text": "x"}})").Get<Label>();
    EXPECT_EQ(label.Text(), "<Ok>");
    label.languagetext("No");
    EXPECT_EQ(label.Text(), "<No>");
    for (const char* keepsTheText : {"Blank", ""}) {
        label.languagetext(keepsTheText);
        // The id is remembered even when it leaves the shown text alone.
        EXPECT_EQ(label.languagetext(), keepsTheText);
        EXPECT_EQ(label.Text(), "<No>");
    }
}

TEST_F(WidgetTest, ALabelShrinksIntoItsBoxAndSaysWhenThatIsTooSmall) {
    auto& label = *Build(R"({"Label": {"text": "Go", "size": [200, 60], "fontSize": 48}})").Get<Label>();
    EXPECT_EQ(label.ShownFontSize(), 48);
    EXPECT_FALSE(label.IsCramped());

    label.SetText("Datenschutzbestimmungen und Nutzungsbedingungen");
    // The union equals the box only if the text lies wholly inside it. So the text is shrunk to
    // fit even where it counts as cramped.
    EXPECT_EQ(label.TextBounds().Union(label.Box()), label.Box());
    EXPECT_TRUE(label.IsCramped());

    label.SetSize({900, 120});
    EXPECT_FALSE(label.IsCramped());
}

TEST_F(WidgetTest, ALabelWithoutAWidthGrowsAwayFromItsAlignedEdge) {
    auto& label = *Build(R"({"Label": {"text": "1240", "align": "right"}})").Get<Label>();
    // The right edge stays at the node's origin, so longer text grows to the left.
    EXPECT_NEAR(label.TextBounds().max.x, 0, 0.01);
    EXPECT_GT(label.Width(), 60);
}

}  // namespace
}  // namespace vorn
