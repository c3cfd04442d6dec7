#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "http/client.h"

namespace vexl {

/// The codes of the server's envelope that the account book acts on, and its own for a failed exchange.
enum Code : int {
    kOk = 0,
    kServerError = -1000,
    kHttpError = -1002,
    kHttpJsonError = -1003,
    kDbError = -1004,
};

/// The whole number that `value` holds. Throws `std::runtime_error` for any other value, or one out of the range of
/// `T`: the library's own conversion would wrap it or drop its fraction, and a code of 2^32 would read as 0, success.
template <std::integral T>
T WholeNumber(const nlohmann::json& value) {
    const auto narrowed = [&value](auto number) {
        if (!std::in_range<T>(number)) throw std::runtime_error("out of range: " + value.dump());
        return static_cast<T>(number);
    };
    if (value.is_number_unsigned()) return narrowed(value.get<uint64_t>());
    if (value.is_number_integer()) return narrowed(value.get<int64_t>());
    if (!value.is_number_float()) throw std::runtime_error("not a number: " + value.dump());
    const double number = value.get<double>();
    // Both bounds are powers of two, and so exact.
    const bool within = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                        number < std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!within || std::trunc(number) != number)
        throw std::runtime_error("not a whole number in range: " + value.dump());
    return static_cast<T>(number);
}

struct Session {
    std::string userId;
    std::string token;
    std::string scene;
};

/// The account book's line to the server: JSON out, the envelope's code and data back, in the main queue.
class ServerLink {
public:
    using Answer = std::function<void(int code, const nlohmann::json& data)>;

    std::string loginUrl;
    std::string syncUrl;
    Session session;
    Headers gameHeaders;
    Headers extraHeaders;

    /// `data` is an object whenever `code` is `kOk`.
    void Post(const std::string& url, const nlohmann::json& body, Answer answer);
    /// The answers to what was posted so far will not run.
    void ForgetAnswers() { ++mGeneration; }

private:
    int mGeneration = 0;
    HttpClient mClient;
};

}  // namespace vexl
