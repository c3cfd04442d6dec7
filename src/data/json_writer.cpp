/*
 * Supplies the parts of `JsonWriter` that need no template: commas, quoted strings and a fast path
 * for lists of whole numbers, all appended to one text.
 */
#include "data/json_writer.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace vorn {

// No comma follows an opening bracket. A string that ends in '{' causes no mix-up, as its closing
// quote comes last. The text must not be empty.
void JsonWriter::Separate() {
    if (mText.back() != '{' && mText.back() != '[') mText += ',';
}

// Invalid UTF-8 is replaced with U+FFFD; the library's default would throw.
void JsonWriter::String(std::string_view text) {
    mText += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Makes room for 12 characters a number, writes in place and cuts off the rest. For 7 and -20 it
// reserves 24, writes `7,-20,` and keeps 5 of these 6 characters.
void JsonWriter::Numbers(std::span<const int> numbers) {
    constexpr size_t kLongestEntry = std::string_view("-2147483648,").size();
    mText += '[';
    const size_t start = mText.size();
    mText.resize(start + numbers.size() * kLongestEntry);
    char* next = mText.data() + start;
    for (const int number : numbers) {
        next = std::to_chars(next, next + kLongestEntry, number).ptr;
        *next++ = ',';
    }
    // Drops the last comma. An empty list has none, and taking one off would remove the '['.
    mText.resize(next - mText.data() - (numbers.empty() ? 0 : 1));
    mText += ']';
}

}  // namespace vorn
