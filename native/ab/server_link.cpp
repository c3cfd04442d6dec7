#include "ab/server_link.h"

#include "core/loop.h"

namespace vexl {
namespace {

using nlohmann::json;

std::pair<int, json> OpenEnvelope(const HttpReply& reply) {
    if (!reply.IsOk()) return {kHttpError, nullptr};
    try {
        const json envelope = json::parse(reply.body);
        if (const int code = envelope.at("code"); code != kOk) return {code, nullptr};
        json data = json::parse(envelope.at("data").get<std::string>());
        return {data.is_object() ? kOk : kHttpJsonError, std::move(data)};
    } catch (const json::exception&) {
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
