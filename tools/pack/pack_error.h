#pragma once
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace vorn::pack {

/// Something is wrong with the sources. Each line of the message reads "file: field: what is wrong".
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(std::string_view where, fmt::format_string<Args...> format, Args&&... args) {
    throw PackError(fmt::format("{}: {}", where, fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace vorn::pack
