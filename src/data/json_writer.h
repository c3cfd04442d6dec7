#pragma once
#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

/// Writes compact JSON straight into a text. The record is saved in most frames of a battle, and building a document
/// of its thousands of numbers first would cost many times as much.
///
/// A class takes part through `void Write(JsonWriter& out) const { out("key", member); ... }`.
class JsonWriter {
public:
    template <class T>
    static std::string Text(const T& value) {
        JsonWriter writer;
        writer.Value(value);
        return std::move(writer.mText);
    }

    /// One member of the object being written: a whole number, a text, a class with `Write`, or a list of these.
    template <class T>
    void operator()(std::string_view key, const T& value) {
        Separate();
        String(key);
        mText += ':';
        Value(value);
    }

private:
    template <class T>
    void Value(const T& value) {
        if constexpr (std::signed_integral<T>) {
            mText += std::to_string(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            String(value);
        } else if constexpr (std::convertible_to<T, std::span<const int>>) {
            Numbers(value);
        } else if constexpr (std::ranges::range<T>) {
            mText += '[';
            for (const auto& element : value) {
                Separate();
                Value(element);
            }
            mText += ']';
        } else {
            mText += '{';
            value.Write(*this);
            mText += '}';
        }
    }

    void Separate();
    void String(std::string_view text);
    void Numbers(std::span<const int> numbers);

    std::string mText;
};

}  // namespace vorn
