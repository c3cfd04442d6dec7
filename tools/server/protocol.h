#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vorn::server {

constexpr int64_t kDayMilliseconds = 86'400'000;

/// The `code` of a reply's envelope.
enum class Code { Ok = 0, Mismatch = 1, ClientErr = -2, UserIdInvalid = -999, ServerErr = -1000, DbErr = -1004 };

/// Ends a request with an error code; whatever the request had changed is undone.
struct Refusal : std::runtime_error {
    Refusal(Code refusalCode, const std::string& message) : std::runtime_error(message), code(refusalCode) {}
    Code code;
};

}  // namespace vorn::server
