/*
 * Parses JSON sources and turns each fault that the parser or the checks find into a `PackError`
 * that names the file. The checks run as a parser callback, since a finished value no longer shows
 * that a key was repeated.
 */
#include "pack/json_file.h"

#include <nlohmann/json.hpp>
#include <set>

#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::pack {
namespace {

/// Deeper than any source. Expanding, copying and writing a value recurse, and must not run out of stack.
constexpr int kMaxDepth = 100;

}  // namespace

Json ReadJson(const std::filesystem::path& file) {
    // One set of keys for each object that is open, innermost last, so the same key may occur in
    // nested or neighbouring objects.
    std::vector<std::set<std::string>> openObjects;
    const auto refuseDepthAndRepeatedKeys = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost value opens at depth 0, so 100 levels pass and the 101st is refused.
        if (opens && depth >= kMaxDepth) Fail(file.string(), "nested too deeply");
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            Fail(file.string(), "{}: given twice", parsed.get<std::string>());
        }
        // False would make the parser drop the value.
        return true;
    };
    try {
        return Json::parse(ReadFile(file), refuseDepthAndRepeatedKeys, /*allow_exceptions=*/true,
                           /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's "[json.exception...] " prefix off the message.
        Fail(file.string(), "{}", message.substr(message.find("] ") + 2));
    }
}

Json ReadJsonObject(const std::filesystem::path& file) {
    Json json = ReadJson(file);
    if (!json.is_object()) Fail(file.string(), "must hold an object");
    return json;
}

}  // namespace vorn::pack
