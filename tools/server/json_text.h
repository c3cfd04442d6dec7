/// How the server reads JSON, from the game's bodies and from its own data file.
#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vorn::server {

/// Text that is no JSON, or a value that is not of the kind asked for.
struct UnreadableJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Comments { Refused, Allowed };

/// Throws `UnreadableJson`, also for text nested more deeply than any the server is given: the library reads it, but
/// copying or writing out such a value would overflow the stack.
nlohmann::json ParseJson(std::string_view text, Comments comments);

/// At most the first 80 characters of `text`, then "…": what an error line quotes of a text it names, which may be
/// megabytes long.
std::string Excerpt(std::string_view text);

/// The whole number that `value` holds, if `T` can hold it. The library's own conversion would wrap a number out of
/// range and drop a fraction.
template <std::integral T>
std::optional<T> WholeNumber(const nlohmann::json& value) {
    const auto narrowed = [](auto number) {
        return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
    };
    if (value.is_number_unsigned()) return narrowed(value.get<uint64_t>());
    if (value.is_number_integer()) return narrowed(value.get<int64_t>());
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // Both bounds are powers of two, and so exact.
    const bool within = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                        number < std::ldexp(1.0, std::numeric_limits<T>::digits);
    return within && std::trunc(number) == number ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
}

}  // namespace vorn::server
