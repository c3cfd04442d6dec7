/// The first answer to each request that names itself by an id, so that a request sent again acts once.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/protocol.h"
#include "server/store.h"

namespace vorn::server {

/// The answers kept for one account. The game sends its requests one at a time, in order, and sends one again only
/// until it has its answer, so it can never need more than the latest few; these many cover several devices at once
/// and keep the table small.
constexpr int kAnswersKept = 100;

struct KeptAnswer {
    Code code = Code::Ok;
    std::string data;
    std::string message;
};

/// The id that `body` gives its request, if it gives one. Throws `Refusal` for one that is no short plain text.
std::optional<std::string> RequestIdOf(const nlohmann::json& body);

/// The answer given to that id of that user, if it is kept. Throws `Refusal` when the id was given to another kind of
/// request.
std::optional<KeptAnswer> FirstAnswer(Store& store, const std::string& user, const std::string& id,
                                      const std::string& request);

/// Keeps the answer, and drops the oldest beyond `kAnswersKept`.
void KeepAnswer(Store& store, const std::string& user, const std::string& id, const std::string& request,
                const KeptAnswer& answer);

}  // namespace vorn::server
