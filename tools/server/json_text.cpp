#include "server/json_text.h"

#include <fmt/core.h>

namespace vorn::server {
namespace {

using nlohmann::json;

/// The game's own reader allows as much.
constexpr int kMaxDepth = 100;

}  // namespace

json ParseJson(std::string_view text, Comments comments) {
    // The depth comes from the parser's own events, so that nothing it reads, comments included, can hide a bracket.
    bool tooDeep = false;
    const json::parser_callback_t withinDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= kMaxDepth);
        return !tooDeep;
    };
    try {
        json value = json::parse(text, withinDepth, /*allow_exceptions=*/true, comments == Comments::Allowed);
        if (tooDeep) throw UnreadableJson(fmt::format("nested more than {} deep", kMaxDepth));
        return value;
    } catch (const json::parse_error& error) {
        throw UnreadableJson(error.what());
    }
}

}  // namespace vorn::server
