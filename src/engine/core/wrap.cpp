#include "engine/core/wrap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/utf8.h"

namespace vorn {
namespace {

/// The blocks whose characters a fixed-width font draws twice as wide: Hangul, the CJK ideographs, kana and the
/// full-width forms.
constexpr std::array<std::pair<char32_t, char32_t>, 11> kWideBlocks{{{0x1100, 0x115F},
                                                                     {0x2E80, 0x303E},
                                                                     {0x3041, 0x33FF},
                                                                     {0x3400, 0x4DBF},
                                                                     {0x4E00, 0x9FFF},
                                                                     {0xA000, 0xA4CF},
                                                                     {0xAC00, 0xD7A3},
                                                                     {0xF900, 0xFAFF},
                                                                     {0xFE30, 0xFE4F},
                                                                     {0xFF00, 0xFF60},
                                                                     {0x20000, 0x3FFFD}}};

/// The bytes of the character at the start of `text`; bytes that are no UTF-8 count as one character each.
size_t CharacterBytes(std::string_view text) {
    const int length = CharacterLength(text);
    return length > 0 ? length : 1;
}

int Columns(std::string_view character) {
    if (character.size() < 3) return 1;
    const char32_t code = DecodeUtf8(character).front();
    const bool wide = std::any_of(kWideBlocks.begin(), kWideBlocks.end(),
                                  [code](const auto& block) { return code >= block.first && code <= block.second; });
    return wide ? 2 : 1;
}

int Columns(std::string_view text, size_t begin, size_t end) {
    int columns = 0;
    for (size_t at = begin; at < end;) {
        const size_t length = CharacterBytes(text.substr(at, end - at));
        columns += Columns(text.substr(at, length));
        at += length;
    }
    return columns;
}

/// Lays out one line of `text`, which holds no line break, onto the end of `wrapped`.
void WrapLine(std::string_view text, int columns, std::string& wrapped) {
    int used = 0;         // columns of the line being filled
    bool isFresh = true;  // nothing is on that line yet
    for (size_t at = 0; at < text.size();) {
        const size_t spaces = at;
        while (at < text.size() && text[at] == ' ') ++at;
        if (at == text.size()) break;
        const size_t word = at;
        while (at < text.size() && text[at] != ' ') at += CharacterBytes(text.substr(at));
        const int gap = Columns(text, spaces, word);
        const int width = Columns(text, word, at);
        if (used + gap + width <= columns) {
            wrapped.append(text.substr(spaces, at - spaces));
            used += gap + width;
            isFresh = false;
            continue;
        }
        if (!isFresh) wrapped += '\n';
        used = 0;
        // A word too long for any line is cut where each line is full; a line holds one character at the least.
        for (size_t piece = word; piece < at;) {
            const size_t length = CharacterBytes(text.substr(piece, at - piece));
            const int more = Columns(text.substr(piece, length));
            if (used > 0 && used + more > columns) {
                wrapped += '\n';
                used = 0;
            }
            wrapped.append(text.substr(piece, length));
            used += more;
            piece += length;
        }
        isFresh = false;
    }
}

}  // namespace

std::string Wrapped(std::string_view text, int columns) {
    std::string wrapped;
    for (size_t begin = 0;;) {
        const size_t end = std::min(text.find('\n', begin), text.size());
        WrapLine(text.substr(begin, end - begin), columns, wrapped);
        if (end == text.size()) return wrapped;
        wrapped += '\n';
        begin = end + 1;
    }
}

}  // namespace vorn
