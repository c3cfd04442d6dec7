#pragma once
#include <string>
#include <string_view>

namespace vorn {

/// `text`, valid UTF-8 or not, in lines of at most `columns` columns, for a fixed-width font in which the wide
/// characters of East Asian scripts take two. Lines break at spaces, which the break drops; a word longer than a line,
/// such as a path, begins a line of its own and is cut wherever a line is full, between characters. Line breaks that
/// `text` has stay.
std::string Wrapped(std::string_view text, int columns);

}  // namespace vorn
