#pragma once
#include <string>
#include <string_view>
#include <type_traits>

namespace vorn::Vexl {

/// The result of an entry that fails, or that is not there.
inline constexpr int kNativeFailure = -1;

/// Opens the library from the device's library folder at its first use, for the rest of the process.
/// Gives null, and logs that once, if the library or the entry is missing.
void* FindNativeEntry(std::string_view dll, const char* entry);

/// A value in the form in which it crosses to C.
template <class T>
auto ToNative(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// Calls an entry whose C parameters are those of `args`. A binding that bears its entry's name passes `__func__`.
template <class... Args>
int CallNative(std::string_view dll, const char* entry, const Args&... args) {
    const auto function = reinterpret_cast<int (*)(decltype(ToNative(args))...)>(FindNativeEntry(dll, entry));
    return function ? function(ToNative(args)...) : kNativeFailure;
}

}  // namespace vorn::Vexl
