#include <gmock/gmock.h>

#include <fmt/format.h>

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

TEST(DocumentTest, ReadsEveryObjectAsTheOrderedParserDoesRepeatedKeysIncluded) {
    std::string many = "{";
    for (int key = 0; key < 40; ++key) many += fmt::format(R"("k{}": {}, )", key % 30, key);
    many += R"("inner": {"a": 1, "b": [1, {"a": 2, "a": 3}], "a": 4}})";
    const std::vector<std::string> texts = {
        many, R"({"a": 1, "b": 2, "a": 3})", R"([{"x": {"y": []}}, [], {}, null, true, "s", 1.5, -2, 3])", R"("text")",
        "7",
    };
    for (const std::string& text : texts) {
        const Json expected = Json::parse(text);
        const Document document("a", text);
        const Json& read = document.Value();
        EXPECT_EQ(read, expected) << text.substr(0, 40);
        // The same order of keys, not only the same members.
        EXPECT_EQ(read.dump(), expected.dump()) << text.substr(0, 40);
    }
}

TEST(DocumentTest, ReadingPastDamageKeepsTheRestAndRefusingItRefusesTheWhole) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i) text += R"({"a":)";
        return text + "1" + std::string(1000, '}');
    }();
    struct DamageCase {
        std::string text;
        Comments comments;
        std::string kept;  ///< The value of "keep" as it reads.
        ReadPastDamage damaged;
    };
    const std::vector<DamageCase> cases = {
        {R"({"bad": )" + deep + R"(, "keep": 5})", Comments::Refused, "5", {1, 0}},
        {R"({"bad": [1, )" + deepObject + R"(], "keep": 5})", Comments::Refused, "5", {1, 0}},
        {R"({"bad": /* [ */ )" + deep + R"(, // ]
            "keep": 5})",
         Comments::Allowed,
         "5",
         {1, 0}},
        {"{\"keep\": \"a\xFF\x62\", \"x\": \"\xC3\x28\xED\xA0\x80\"}",
         Comments::Refused,
         "\"a\xEF\xBF\xBD\x62\"",
         {0, 5}},
        {R"({"keep": "\ud800", "x": "\udc00x\ud83d\ude00"})", Comments::Refused, R"("\ufffd")", {0, 2}},
        // An escaped backslash is no escape, and a comment is no string.
        {R"({"keep": "\\ud800" /* " */})", Comments::Allowed, R"("\\ud800")", {0, 0}},
    };
    for (const auto& [text, comments, kept, damaged] : cases) {
        const std::string shown = text.substr(0, 30);
        if (damaged.tooDeep + damaged.badTexts > 0) {
            EXPECT_THROW(Document("a", text, comments), DataError) << shown;
        }
        const Document document("a", text, comments, Damage::ReadPast);
        EXPECT_EQ(document.Value().at("keep"), Json::parse(kept)) << shown;
        EXPECT_EQ(document.Damaged().tooDeep, damaged.tooDeep) << shown;
        EXPECT_EQ(document.Damaged().badTexts, damaged.badTexts) << shown;
        if (damaged.tooDeep > 0) {
            Fields fields(document.Root());
            std::vector<int> list;
            EXPECT_THROW(fields("bad", list), DataError) << shown;
        }
    }
}

TEST(DocumentTest, AnErrorQuotesOnlyAShortPieceOfWhatItNames) {
    const std::string longKey(1'000'000, 'k');
    struct Probe {
        void Read(Fields&) {}
    };
    const std::vector<std::string> texts = {
        R"({")" + longKey + R"(": 1})",
        R"({"a": )" + std::string(1'000'000, '9') + "e999999, " + std::string(17 * 10, ' ') + "}",
        "[\"" + longKey + "\" x]",
    };
    for (const std::string& text : texts) {
        try {
            Document("a", text).Root({.strict = true}).As<Probe>();
            ADD_FAILURE() << "read";
        } catch (const DataError& failure) {
            EXPECT_LT(std::string_view(failure.what()).size(), 400u) << failure.what();
        }
    }
}

}  // namespace
}  // namespace vorn
