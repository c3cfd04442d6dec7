#include "server/json_text.h"

#include <fmt/core.h>

namespace vorn::server {
namespace {

using nlohmann::json;

/// The game's own reader allows as much.
constexpr int kMaxDepth = 100;
constexpr size_t kExcerptCharacters = 80;

/// Follows the parser's own events, so that nothing it reads, comments included, can hide a bracket. A parse
/// callback would do as much, but the library then looks through a list's earlier entries each time an object in it
/// ends, which takes quadratic time over a long list.
class DepthLimit final : public nlohmann::json_sax<json> {
public:
    bool TooDeep() const { return mTooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // The full parse that follows words the error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Enter() {
        mTooDeep = ++mDepth > kMaxDepth;
        return !mTooDeep;
    }
    bool Leave() {
        --mDepth;
        return true;
    }

    int mDepth = 0;
    bool mTooDeep = false;
};

/// The library's message quotes the token it stopped in, which may be a text as long as the whole input.
std::string ShortParseError(const std::string& message) {
    constexpr std::string_view kQuote = "last read: '";
    const size_t quote = message.find(kQuote);
    if (quote == message.npos) return message;
    const size_t token = quote + kQuote.size();
    return message.substr(0, token) + Excerpt(std::string_view(message).substr(token));
}

}  // namespace

std::string Excerpt(std::string_view text) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that does not continue a UTF-8 sequence.
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && characters++ == kExcerptCharacters) return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

json ParseJson(std::string_view text, Comments comments) {
    const bool ignoreComments = comments == Comments::Allowed;
    DepthLimit limit;
    json::sax_parse(text, &limit, json::input_format_t::json, /*strict=*/true, ignoreComments);
    if (limit.TooDeep()) throw UnreadableJson(fmt::format("nested more than {} deep", kMaxDepth));
    try {
        return json::parse(text, nullptr, /*allow_exceptions=*/true, ignoreComments);
    } catch (const json::parse_error& error) {
        throw UnreadableJson(ShortParseError(error.what()));
    }
}

}  // namespace vorn::server
