#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vorn {

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// How a text is to be set. Lengths are design units.
struct TextStyle {
    /// The height of the em square.
    float fontSize = 40;
    /// A side of 0 has no limit; the text is then aligned to the box's centre line as to an edge.
    Vec2 box{0};
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// Whether lines break at the box's width. "\n" always breaks.
    bool wrap = true;
    /// Above 0, a text that does not fit shrinks, as far as this size.
    float minFontSize = 0;
    /// From baseline to baseline, in font sizes. The first line takes one font size of the box's height.
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in lines, around the centre of its box. It is the same at every window size, and needs no window.
struct TextLayout {
    struct Glyph {
        char32_t code = 0;
        /// On the baseline.
        Vec2 pen{0};
    };

    /// Without spaces and line ends.
    std::vector<Glyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Around the lines: its size is the text's measure.
    Rect bounds;
    /// Where a caret after the last character stands, at the middle of the line's height.
    Vec2 end{0};
    /// The text is larger than its box, or a word had to be split. Nothing is ever left out.
    bool overflowed = false;
};

TextLayout LayOutText(std::string_view utf8, const TextStyle& style);

/// Spaces and control characters, for which nothing is drawn.
bool IsBlank(char32_t code);

}  // namespace vorn
