/// What every entry point needs to turn C arguments into C++ values, and failures into results.
#pragma once
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vexl {

constexpr int kRefused = -1;

/// Runs an entry's body: its result, 0 if it has none, or `kRefused` if it throws.
template <class Body>
int Guarded(Body body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return 0;
        } else {
            return static_cast<int>(body());
        }
    } catch (...) {
        return kRefused;
    }
}

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

inline std::string Text(const char* text) {
    return text ? text : "";
}

inline std::string_view Bytes(const char* data, int length) {
    Require(length == 0 || (data && length > 0), "bad byte range");
    return {data, static_cast<size_t>(length)};
}

/// Copies `bytes` to the caller's buffer, with a NUL after them if there is room, and returns their count.
inline int CopyOut(std::string_view bytes, char* out, int capacity) {
    Require(out && capacity >= 0 && bytes.size() <= static_cast<size_t>(capacity), "buffer too small");
    bytes.copy(out, bytes.size());
    if (bytes.size() < static_cast<size_t>(capacity)) out[bytes.size()] = '\0';
    return static_cast<int>(bytes.size());
}

/// Like `CopyOut`, but the NUL must fit too.
inline int CopyTextOut(std::string_view text, char* out, int capacity) {
    Require(capacity > 0 && text.size() < static_cast<size_t>(capacity), "buffer too small");
    return CopyOut(text, out, capacity);
}

/// A copy of the caller's callback table.
template <class Callbacks>
Callbacks ReadTable(const void* table, int size) {
    Require(table && size >= static_cast<int>(sizeof(Callbacks)), "callback table too small");
    Callbacks callbacks;
    std::memcpy(&callbacks, table, sizeof callbacks);
    return callbacks;
}

}  // namespace vexl
