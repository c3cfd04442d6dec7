#include "ab/server_link.h"

#include "core/loop.h"

namespace vexl {
namespace {

using nlohmann::json;

/// Far deeper than any reply. Copying, comparing or writing a value recurses, and must not run out of stack.
constexpr int kMaxDepth = 100;

/// The library's own builder, which stops the parser at the first bracket past `kMaxDepth`.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --mDepth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --mDepth;
        return json_sax_dom_parser::end_array();
    }

private:
    bool Enter() { return ++mDepth <= kMaxDepth; }

    int mDepth = 0;
};

/// Throws `json::exception` for text that is not JSON. Text nested too deeply reads as a discarded value, which is
/// neither an envelope nor data.
json Parse(const std::string& text) {
    json value;
    ShallowBuilder builder(value);
    if (!json::sax_parse(text, &builder)) return json::value_t::discarded;
    return value;
}

std::pair<int, json> OpenEnvelope(const HttpReply& reply) {
    if (!reply.IsOk()) return {kHttpError, nullptr};
    try {
        const json envelope = Parse(reply.body);
        if (const int code = WholeNumber<int>(envelope.at("code")); code != kOk) return {code, nullptr};
        json data = Parse(envelope.at("data").get<std::string>());
        return {data.is_object() ? kOk : kHttpJsonError, std::move(data)};
    } catch (const std::exception&) {
        // The library's errors, and a code that is no whole number.
        return {kHttpJsonError, nullptr};
    }
}

}  // namespace

void ServerLink::Post(const std::string& url, const json& body, Answer answer) {
    HttpRequest request{url, body.dump(-1, ' ', false, json::error_handler_t::replace), extraHeaders, {}};
    request.headers.Add(gameHeaders);
    request.headers.Set("Content-Type", "application/json");
    if (url != loginUrl) {
        request.headers.Set("userId", session.userId);
        request.headers.Set("token", session.token);
        request.headers.Set("scene", session.scene);
    }
    mClient.Send(std::move(request), kMainQueue,
                 [this, generation = mGeneration, answer = std::move(answer)](const HttpReply& reply) {
                     if (generation != mGeneration) return;
                     const auto [code, data] = OpenEnvelope(reply);
                     answer(code, data);
                 });
}

}  // namespace vexl
