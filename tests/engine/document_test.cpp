/*
 * Feeds JSON texts to `Document` and checks either the value it yields or the message of the
 * `DataError` it throws. The texts cover nesting, comments, numbers out of range, repeated keys
 * and damaged strings, many of them at sizes that a careless parser would handle badly. Some
 * errors arise while the text is parsed, others only when `Fields` reads a value, so several tests
 * go through both stages. Failure output shows just the start of a text, as some run to a million
 * characters.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
        // Built only for its exceptions. Anything other than a `DataError` is not caught here and
        // fails the test.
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

// One text with the outcome expected in each comment mode, as the same brackets may be hidden by a
// comment in one mode and follow a syntax error in the other.
struct Case {
    std::string text;
    std::string_view withComments;
    std::string_view withoutComments;
};

TEST(DocumentTest, RefusesDeepNestingWhereverTheParserFindsIt) {
    const std::string opening(100'000, '[');
    const std::string deep = opening + std::string(100'000, ']');
    // The limit itself: 100 levels are read, 101 are refused.
    const std::string deepest = std::string(100, '[') + std::string(100, ']');
    const std::string tooDeep = std::string(101, '[') + std::string(101, ']');
    // Brackets inside strings do not count as nesting, and an escaped quote does not end a string,
    // whereas the quote after an escaped backslash does. With comments refused, the syntax error
    // at the first slash comes before any nesting behind it; where the nesting comes first, it
    // decides the outcome in both modes. The `s` suffix keeps the NUL in the text, as a plain
    // literal would be cut off there.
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
    // All three lie beyond the largest double, about 1.8e308; the last does so by its 400 digits,
    // without an exponent.
    const Document document("a", R"({"big": 1e400, "small": -1e400, "long": )" + std::string(400, '9') + "}");
    const Json& value = document.Value();
    EXPECT_EQ(value.at("big").get<double>(), std::numeric_limits<double>::max());
    EXPECT_EQ(value.at("small").get<double>(), -std::numeric_limits<double>::max());
    EXPECT_EQ(value.at("long").get<double>(), std::numeric_limits<double>::max());
    try {
        double big = 0;
        Fields fields(document.Root());
        fields("big", big);
        // Reached only if the read did not throw.
        ADD_FAILURE() << "read as " << big;
    } catch (const DataError& failure) {
        // The message leads with the document's name and then the key.
        EXPECT_STREQ(failure.what(), "a: big: the number is too large");
    }
    // Each such number costs a parse of its own, so that there may be only a few.
    std::string many = "[";
    // Three such numbers were accepted above, while 17 are too many. The closing 0 follows the
    // last comma, so that the array is otherwise valid.
    for (int i = 0; i < 17; ++i) many += "1e400,";
    ExpectOutcome(many + "0]", Comments::Refused, "the number 1e400 is too large");
}

TEST(DocumentTest, ReadsEveryObjectAsTheOrderedParserDoesRepeatedKeysIncluded) {
    std::string many = "{";
    // Past the keys searched in place, and past the first sizes of the index, with keys that come again.
    for (int key = 0; key < 600; ++key) many += fmt::format(R"("k{}": {}, )", key % 250, key);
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
    // A thousand objects, each the only member of the one around it, so that depth is tested with
    // braces as well as brackets.
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i) text += R"({"a":)";
        return text + "1" + std::string(1000, '}');
    }();
    struct DamageCase {
        std::string text;
        Comments comments;
        // This is JSON text, parsed before the comparison, so a string carries its own quotes.
        std::string kept;  ///< The value of "keep" as it reads.
        ReadPastDamage damaged;
    };
    // A value nested too deeply counts once, however many brackets it has. In damaged UTF-8 each
    // bad byte counts: one in "keep", then C3 and the three bytes ED A0 80 in "x", 5 in all. A
    // lone surrogate escape counts once and a proper pair not at all. The letter b is written as
    // \x62 because a plain b would be taken as another digit of the hex escape before it.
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
        // Without `Damage::ReadPast` the same text must be refused, even though the damage may lie
        // outside "keep".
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
            // The dropped value does not pass for an empty list: reading it is still an error.
            EXPECT_THROW(fields("bad", list), DataError) << shown;
        }
    }
}

TEST(DocumentTest, AnErrorKeepsItsReasonAndQuotesOnlyAShortPieceOfOneLineOfWhatItNames) {
    const std::string longKey(1'000'000, 'k');
    // Asks for no fields, so that under `strict` any key in the text is reported as unknown.
    struct Probe {
        void Read(Fields&) {}
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({")" + longKey + R"(": 1})", ": kkkkkkkkkk"},
        {"[" + fmt::format("{}", fmt::join(std::vector(17, std::string(100'000, '9') + "e9"), ",")) + "]",
         "the number 9999"},
        {"[\"" + longKey + "\" x]", "syntax error while parsing array - invalid literal; last read: '\"kkkk"},
        {R"({"country":"US",})", "syntax error while parsing object key - unexpected '}'; expected string literal"},
        {R"({"country":"\ud800"})", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {"{\"country\":\"U\xFF\"}", "ill-formed UTF-8 byte; last read: '\"U\xEF\xBF\xBD'"},
        {"{\"line1\\nline2\\u001b[31m\": 1}", "line1\\u000aline2\\u001b[31m: unknown key"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            // Syntax errors are thrown by the constructor and unknown keys by `As`, so both belong
            // inside the `try`.
            Document("a", text).Root({.strict = true}).As<Probe>();
            ADD_FAILURE() << "read";
        } catch (const DataError& failure) {
            const std::string_view message = failure.what();
            EXPECT_THAT(message, testing::HasSubstr(expected));
            EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
            // Where `char` is signed, the bytes of UTF-8 characters are negative; `c >= 0` keeps
            // them from being counted as control characters.
            EXPECT_EQ(std::ranges::count_if(message, [](char c) { return c >= 0 && c < ' '; }), 0) << message;
        }
    }
}

}  // namespace
}  // namespace vorn
