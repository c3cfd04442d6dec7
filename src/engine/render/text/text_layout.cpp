#include "engine/render/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "engine/core/utf8.h"
#include "engine/render/text/font.h"

namespace vorn {
namespace {

/// Half the height of capitals and digits, in font sizes: they are what looks centred in a line.
constexpr float kBaselineBelowMiddle = 0.36f;
/// Lets a text fit the box that was made from its own measure.
constexpr float kTolerance = 0.01f;

bool IsHangul(char32_t code) {
    return code >= 0xac00 && code <= 0xd7a3;
}

/// Characters `first` to `last`, excluded, and their width in font sizes without the blanks at the end.
struct Line {
    size_t first = 0;
    size_t last = 0;
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool splitWord = false;
};

/// A text with all that does not depend on its size: each character's width, and where lines may break.
class Paragraph {
public:
    explicit Paragraph(std::string_view utf8) : mText(DecodeUtf8(utf8)), mStarts(mText.size() + 1) {
        Font& font = Font::Instance();
        for (size_t i = 0; i < mText.size(); ++i) {
            mStarts[i + 1] = mStarts[i] + font.Advance(mText[i]) + font.Kerning(mText[i], mText[i + 1]);
        }
        FindBreaks();
    }

    char32_t Code(size_t index) const { return mText[index]; }
    float Span(size_t first, size_t last) const { return mStarts[last] - mStarts[first]; }

    Lines Break(float maxWidth) const {
        Lines result;
        for (size_t first = 0; first < mText.size(); first = result.lines.back().last) {
            size_t last = FindLineEnd(first, maxWidth, result.splitWord);
            size_t inked = last;
            while (inked > first && IsBlank(mText[inked - 1])) --inked;
            result.lines.push_back({first, last, Span(first, inked)});
            result.width = std::max(result.width, result.lines.back().width);
        }
        if (mText.empty() || mText.back() == U'\n') result.lines.push_back({mText.size(), mText.size(), 0});
        return result;
    }

private:
    void FindBreaks() {
        [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
        if (mText.empty()) return;
        const std::vector<utf32_t> codes(mText.begin(), mText.end());
        mBreaks.resize(codes.size());
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, mBreaks.data());
        // Korean may break anywhere, but reads far better broken at its spaces.
        for (size_t i = 0; i + 1 < mText.size(); ++i) {
            if (!IsBlank(mText[i]) && IsHangul(mText[i + 1])) mBreaks[i] = LINEBREAK_NOBREAK;
        }
    }

    size_t FindLineEnd(size_t first, float maxWidth, bool& splitWord) const {
        size_t lastBreak = first;
        for (size_t i = first; i < mText.size(); ++i) {
            if (i > first && !IsBlank(mText[i]) && Span(first, i + 1) > maxWidth) {
                if (lastBreak > first) return lastBreak;
                splitWord = true;
                return i;
            }
            if (mBreaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
            if (mBreaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
        }
        return mText.size();
    }

    std::u32string mText;
    std::vector<float> mStarts;
    std::vector<char> mBreaks;
};

/// A paragraph broken for one font size.
struct Setting {
    Setting(const Paragraph& paragraph, const TextStyle& style, float size) : fontSize(size) {
        const Vec2 room = glm::mix(Vec2(std::numeric_limits<float>::max()), style.box + kTolerance,
                                   glm::bvec2(style.box.x > 0, style.box.y > 0));
        broken = paragraph.Break(style.wrap ? room.x / size : std::numeric_limits<float>::max());
        measure = size * Vec2(broken.width, 1 + style.lineSpacing * static_cast<float>(broken.lines.size() - 1));
        fits = !broken.splitWord && measure.x <= room.x && measure.y <= room.y;
    }

    float fontSize;
    Lines broken;
    Vec2 measure{0};
    bool fits = false;
};

Setting LargestThatFits(const Paragraph& paragraph, const TextStyle& style) {
    Setting setting(paragraph, style, style.fontSize);
    while (!setting.fits && style.minFontSize > 0 && setting.fontSize > style.minFontSize) {
        setting = Setting(paragraph, style, std::max(setting.fontSize - 1, style.minFontSize));
    }
    return setting;
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style) {
    const Paragraph paragraph(utf8);
    const Setting setting = LargestThatFits(paragraph, style);
    const float size = setting.fontSize;
    // The share of the spare room that goes to the left of the text, and above it.
    const float before = static_cast<float>(style.align) / 2;
    const float above = static_cast<float>(style.anchor) / 2;
    const auto leftOf = [&](float width) { return (style.box.x - width) * before - style.box.x / 2; };
    const float top = style.box.y / 2 - (style.box.y - setting.measure.y) * above;

    TextLayout layout;
    layout.fontSize = size;
    layout.lineCount = static_cast<int>(setting.broken.lines.size());
    layout.overflowed = !setting.fits;
    layout.bounds.min = {leftOf(setting.measure.x), top - setting.measure.y};
    layout.bounds.max = layout.bounds.min + setting.measure;

    float middle = top - size / 2;
    for (const Line& line : setting.broken.lines) {
        const auto penX = [&](size_t i) { return leftOf(line.width * size) + paragraph.Span(line.first, i) * size; };
        for (size_t i = line.first; i < line.last; ++i) {
            const char32_t code = paragraph.Code(i);
            if (!IsBlank(code)) layout.glyphs.push_back({code, {penX(i), middle - kBaselineBelowMiddle * size}});
        }
        layout.end = {penX(line.last), middle};
        middle -= style.lineSpacing * size;
    }
    return layout;
}

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u00a0' || code == U'\u200b' || code == U'\u202f' || code == U'\u3000';
}

}  // namespace vorn
