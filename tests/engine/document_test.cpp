#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace vorn {
namespace {

using namespace std::string_literals;

constexpr std::string_view kRead = "";
constexpr std::string_view kTooDeep = "nested too deeply";
constexpr std::string_view kNotJson = "syntax error";

/// Whether reading `text` fails as `expected` says: not at all when it is empty, or with an error that contains it.
void ExpectOutcome(const std::string& text, Comments comments, std::string_view expected) {
    std::string error;
    try {
        Document("a", text, comments);
    } catch (const DataError& failure) {
        error = failure.what();
    }
    const std::string shown = text.substr(0, 40) + (comments == Comments::Allowed ? " (comments allowed)" : "");
    if (expected.empty()) {
        EXPECT_EQ(error, "") << shown;
    } else {
        EXPECT_THAT(error, testing::HasSubstr(expected)) << shown;
    }
}

struct Case {
    std::string text;
    std::string_view withComments;
    std::string_view withoutComments;
};

TEST(DocumentTest, RefusesDeepNestingWhereverTheParserFindsIt) {
    const std::string opening(100'000, '[');
    const std::string deep = opening + std::string(100'000, ']');
    const std::string deepest = std::string(100, '[') + std::string(100, ']');
    const std::string tooDeep = std::string(101, '[') + std::string(101, ']');
    const std::vector<Case> cases = {
        {deepest, kRead, kRead},
        {tooDeep, kTooDeep, kTooDeep},
        {deep, kTooDeep, kTooDeep},
        {R"({"a": ")" + opening + R"("})", kRead, kRead},
        {R"(["\")" + opening + R"(", "\\", )" + deep + "]", kTooDeep, kTooDeep},
        // A line comment ends at a line break, at a NUL and at the end of the text; after it, the parser reads on.
        {"{\"ShouldRateLevel\"://\0"s + deep + ",\"country\":\"US\"}", kTooDeep, kNotJson},
        {"[// \"\r" + deep + "]", kTooDeep, kNotJson},
        {"[// \"\n" + deep + "]", kTooDeep, kNotJson},
        {"[1] // " + opening, kRead, kNotJson},
        {deep + " //", kTooDeep, kTooDeep},
        {"[/* \" */" + deep + "]", kTooDeep, kNotJson},
        {"[1 /* " + opening + " */]", kRead, kNotJson},
        {"[1 /* " + opening, kNotJson, kNotJson},
    };
    for (const auto& [text, withComments, withoutComments] : cases) {
        ExpectOutcome(text, Comments::Allowed, withComments);
        ExpectOutcome(text, Comments::Refused, withoutComments);
    }
}

TEST(DocumentTest, ANumberPastADoublesRangeReadsAsTheLargestAndIsRefusedByItsReader) {
    const Document document("a", R"({"big": 1e400, "small": -1e400, "long": )" + std::string(400, '9') + "}");
    const Json& value = document.Value();
    EXPECT_EQ(value.at("big").get<double>(), std::numeric_limits<double>::max());
    EXPECT_EQ(value.at("small").get<double>(), -std::numeric_limits<double>::max());
    EXPECT_EQ(value.at("long").get<double>(), std::numeric_limits<double>::max());
    try {
        double big = 0;
        Fields fields(document.Root());
        fields("big", big);
        ADD_FAILURE() << "read as " << big;
    } catch (const DataError& failure) {
        EXPECT_STREQ(failure.what(), "a: big: the number is too large");
    }
    // Each such number costs a parse of its own, so that there may be only a few.
    std::string many = "[";
    for (int i = 0; i < 17; ++i) many += "1e400,";
    ExpectOutcome(many + "0]", Comments::Refused, "the number 1e400 is too large");
}

}  // namespace
}  // namespace vorn
