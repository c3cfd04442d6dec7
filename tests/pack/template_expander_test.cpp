/*
 * Expands templates built from reusable pieces and compares the result with the plain tree
 * expected. The fixture writes a style file and a few pieces, and Expand() stores a test's source
 * as View.json and parses what comes out. Results are compared as JSON values, so the order of
 * children counts but the order of fields does not.
 */
#include "pack/template_expander.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "pack/pack_error.h"
#include "support/nested_texts.h"
#include "support/temp_folder.h"

namespace vorn::pack {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TemplateExpanderTest : public testing::Test {
protected:
    TemplateExpanderTest() {
        mAssets.Write("style.json", R"({"mint": "#3ddbb0", "wide": 600})");
        // Button covers the kinds of default: a style name behind "$mint", a null that makes its
        // field vanish, and a text whose absence drops the Caption through "if".
        mAssets.Write("pieces/Button.json", R"({
            "params": {"text": "", "color": "$mint", "depth": null},
            "Sprite": {"sprite": "Slab", "size": ["$wide", 160], "color": "$color", "depth": "$depth"},
            "children": [{"name": "Caption", "if": "$text", "Label": {"id": "$text"}}]})");
        // Frame has the slot. Dialog fills it without offering one of its own, List puts a new
        // slot into it, and Ring contains itself.
        mAssets.Write("pieces/Frame.json", R"({"children": [{"name": "Body", "slot": true}, {"name": "Rim"}]})");
        mAssets.Write("pieces/Dialog.json", R"({"use": "Frame", "children": [{"name": "Title"}]})");
        mAssets.Write("pieces/List.json", R"({"use": "Frame", "children": [{"name": "Rows", "slot": true}]})");
        mAssets.Write("pieces/Ring.json", R"({"children": [{"use": "Ring"}]})");
    }

    // Overwrites View.json on each call and starts a new expander, so no state passes between
    // calls. The file's name matters: it becomes the root's name and appears in the fault
    // messages.
    json Expand(std::string_view source) const {
        return json::parse(TemplateExpander(mAssets.Path()).Expand(mAssets.Write("templates/View.json", source)));
    }

private:
    TempFolder mAssets;
};

// The first button replaces just the sprite within Sprite and keeps the piece's size and colour,
// so fields are merged one by one. Its "$0.99" stays a text although it starts like a reference.
// The second has no name and takes that of its piece.
TEST_F(TemplateExpanderTest, APieceTakesArgumentsDefaultsAndTheUsersFields) {
    EXPECT_EQ(Expand(R"({"children": [  // Two buttons.
                  {"use": "Button", "with": {"text": "$0.99"}, "name": "Ok", "Sprite": {"sprite": "Pill"}, "Box": {}},
                  {"use": "Button", "with": {"color": "#000000", "depth": 2}}]})"),
              json::parse(R"({"name": "View", "children": [
                  {"name": "Ok", "Sprite": {"sprite": "Pill", "size": [600, 160], "color": "#3ddbb0"}, "Box": {},
                   "children": [{"name": "Caption", "Label": {"id": "$0.99"}}]},
                  {"name": "Button", "Sprite": {"sprite": "Slab", "size": [600, 160], "color": "#000000", "depth": 2}}
              ]})"));
}

// List passes Mine to its own Rows. Dialog has no slot, so Mine goes to Frame's Body, after the
// Title that Dialog put there.
TEST_F(TemplateExpanderTest, ChildrenGoToThePiecesOwnSlotElseToTheSlotOfThePieceItIsMadeOf) {
    EXPECT_EQ(Expand(R"({"use": "List", "children": [{"name": "Mine"}]})"),
              json::parse(R"({"name": "View", "children": [
                  {"name": "Body", "children": [{"name": "Rows", "children": [{"name": "Mine"}]}]}, {"name": "Rim"}]})"));
    EXPECT_EQ(Expand(R"({"use": "Dialog", "children": [{"name": "Mine"}]})"),
              json::parse(R"({"name": "View", "children": [
                  {"name": "Body", "children": [{"name": "Title"}, {"name": "Mine"}]}, {"name": "Rim"}]})"));
}

// The message must name View.json even when the fault concerns a piece, as with the misspelt
// parameter of Button. A repeated key has to be caught on purpose, since JSON parsers commonly
// keep one value and say nothing.
TEST_F(TemplateExpanderTest, AFaultIsReportedWithItsFileAndField) {
    std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"Sprite": {"color": "$pink"}})", "/Sprite/color: $pink"},
        {R"({"children": [{"name": "Ok", "use": "Knob"}]})", R"(Ok: use: there is no piece "Knob")"},
        {R"({"use": "Button", "with": {"txet": ""}})", R"(Button.json: with: there is no parameter "txet")"},
        {R"({"use": "Ring"})", "uses itself"},
        {R"({"children": [3]})", "children[0]: a node must be an object"},
        {R"({"pos": [0, 0], "pos": [1, 1]})", "pos: given twice"},
        {"{\n\"pos\" [0, 0]}", "line 2"},
        {std::string(100, '[') + std::string(100, ']'), "must hold an object"},
    };
    for (const std::string& source : DeeplyNestedObjects()) cases.emplace_back(source, "View.json: nested too deeply");
    for (const auto& [source, message] : cases) {
        // The source is cut to 40 characters to keep a failure readable when the input is deeply
        // nested.
        EXPECT_THAT([&] { Expand(source); },
                    ThrowsMessage<PackError>(AllOf(HasSubstr("View.json: "), HasSubstr(message))))
            << source.substr(0, 40);
    }
}

}  // namespace
}  // namespace vorn::pack
