#include "server/json_text.h"

#include <fmt/core.h>

namespace vorn::server {
namespace {

using nlohmann::json;

/// The game's own reader allows as much.
constexpr int kMaxDepth = 100;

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

}  // namespace

json ParseJson(std::string_view text, Comments comments) {
    const bool ignoreComments = comments == Comments::Allowed;
    DepthLimit limit;
    json::sax_parse(text, &limit, json::input_format_t::json, /*strict=*/true, ignoreComments);
    if (limit.TooDeep()) throw UnreadableJson(fmt::format("nested more than {} deep", kMaxDepth));
    try {
        return json::parse(text, nullptr, /*allow_exceptions=*/true, ignoreComments);
    } catch (const json::parse_error& error) {
        throw UnreadableJson(error.what());
    }
}

}  // namespace vorn::server
