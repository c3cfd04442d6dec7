/// The first answer to each request that names itself by an id, so that a request sent again acts once.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/protocol.h"
#include "server/store.h"

namespace vorn::server {

/// An answer is kept while it is one of the latest of its account, or young. The game sends its requests one at a
/// time, in order, and sends one again only until it has its answer, so one device needs only its latest; but a device
/// that stays away while another plays on meets its own answer only when it comes back, which the month covers.
constexpr int kAnswersKept = 100;
constexpr int64_t kAnswerKeptMilliseconds = 30 * kDayMilliseconds;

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

/// Keeps the answer, given at `now`, and drops those of the account that are neither among its latest
/// `kAnswersKept` nor younger than `kAnswerKeptMilliseconds`.
void KeepAnswer(Store& store, const std::string& user, const std::string& id, const std::string& request,
                const KeptAnswer& answer, int64_t now);

}  // namespace vorn::server
