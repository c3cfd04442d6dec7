/*
 * Reads whole numbers strictly: TryInt64 does the parsing, ToInt64 turns its empty result into a
 * DataError, and ToInt adds the range check for int.
 */
#include "data/rules/type_extend.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "engine/core/fields.h"

namespace vorn::TypeExtend {

std::optional<int64_t> TryInt64(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // std::from_chars takes no plus sign, so it is removed first. "+-5" keeps its plus and is
    // refused; otherwise it would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must reach the end of the text: "12a" stops at the "a" and gives nothing, as does
    // an empty text.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

int64_t ToInt64(std::optional<std::string_view> text) {
    if (!text) return 0;
    const auto value = TryInt64(*text);
    if (!value) throw DataError(fmt::format("\"{}\" is not a whole number", *text));
    return *value;
}

int ToInt(std::string_view text) {
    // The text counts as present even when empty, so "" throws here and does not become 0.
    const int64_t value = ToInt64(text);
    if (!std::in_range<int>(value)) throw DataError(fmt::format("{} is too large", text));
    return static_cast<int>(value);
}

}  // namespace vorn::TypeExtend
