#pragma once
#include <string>
#include <vector>

namespace vorn {

/// JSON objects with a member nested far deeper than any reader allows, put where a reader that looked for brackets
/// on its own would lose count: after a line comment that a NUL, a CR, a LF or the end of the text ends, after a block
/// comment, and after brackets and quotes inside a text.
inline std::vector<std::string> DeeplyNestedObjects() {
    using namespace std::string_literals;
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    return {
        "{\"ShouldRateLevel\"://\0"s + deep + ",\"country\":\"US\"}",
        "{\"a\": // \"\r" + deep + "}",
        "{\"a\": // \"\n" + deep + "}",
        "{\"a\": " + deep + "} // [",
        "{\"a\": /* \" */ " + deep + "}",
        R"({"a": "\"[[{", "b": )" + deep + "}",
        "{\"a\": " + deep + "}",
    };
}

}  // namespace vorn
