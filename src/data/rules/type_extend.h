#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

/// Whole numbers out of decimal texts. A sign and blanks around the number are allowed.
namespace vorn::TypeExtend {

/// Both throw `DataError` for a text that is not a number or does not fit. An absent text is 0 to `ToInt64`.
int ToInt(std::string_view text);
int64_t ToInt64(std::optional<std::string_view> text);

/// For texts from outside, which may be anything.
std::optional<int64_t> TryInt64(std::string_view text);

}  // namespace vorn::TypeExtend
