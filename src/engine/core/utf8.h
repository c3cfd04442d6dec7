#pragma once
#include <string>
#include <string_view>

namespace vorn {

/// U+FFFD, which stands for what could not be read.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// How many bytes at the start of `bytes`, which must not be empty, make one character of UTF-8: a positive count for
/// a whole one; for bytes that begin none or break off, the negative count of those that one U+FFFD stands for.
int CharacterLength(std::string_view bytes);

/// The characters of `utf8`; bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

/// What an error line may quote of a name or a value: at most `most` bytes of `text`, and an ellipsis where it is cut;
/// a control character as an escape, and bytes that are no UTF-8 as U+FFFD, so that the line stays one line of text.
std::string Shortened(std::string_view text, size_t most = 60);

}  // namespace vorn
