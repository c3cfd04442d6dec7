#include "server/answers.h"

#include <algorithm>
#include <cctype>

namespace vorn::server {
namespace {

constexpr const char* kRequestId = "requestId";
constexpr size_t kMostIdCharacters = 64;

bool IsPlainId(const std::string& id) {
    return !id.empty() && id.size() <= kMostIdCharacters &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

std::optional<std::string> RequestIdOf(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains(kRequestId)) return std::nullopt;
    const nlohmann::json& id = body.at(kRequestId);
    if (!id.is_string() || !IsPlainId(id.get<std::string>())) {
        throw Refusal(Code::ClientErr, "a request id is up to 64 letters, digits, '-' and '_'");
    }
    return id.get<std::string>();
}

std::optional<KeptAnswer> FirstAnswer(Store& store, const std::string& user, const std::string& id,
                                      const std::string& request) {
    auto row = store.Query("SELECT request, code, data, message FROM answers WHERE user = ? AND id = ?", user, id);
    if (!row.executeStep()) return std::nullopt;
    if (row.getColumn(0).getString() != request) throw Refusal(Code::ClientErr, "that request id is another's");
    return KeptAnswer{Code{row.getColumn(1).getInt()}, row.getColumn(2).getString(), row.getColumn(3).getString()};
}

void KeepAnswer(Store& store, const std::string& user, const std::string& id, const std::string& request,
                const KeptAnswer& answer, int64_t now) {
    store.Run("INSERT INTO answers (user, id, request, code, data, message, time) VALUES (?, ?, ?, ?, ?, ?, ?)", user,
              id, request, static_cast<int>(answer.code), answer.data, answer.message, now);
    store.Run(
        "DELETE FROM answers WHERE user = ?1 AND time < ?3 AND number <= "
        "(SELECT number FROM answers WHERE user = ?1 ORDER BY number DESC LIMIT 1 OFFSET ?2)",
        user, kAnswersKept, now - kAnswerKeptMilliseconds);
}

}  // namespace vorn::server
