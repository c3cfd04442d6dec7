/*
 * Measures, quotes and decodes UTF-8 that may be broken. Shortened steps through its text by the
 * counts of CharacterLength, whose sign tells a whole character from a broken one; DecodeUtf8 does
 * its own walk from the lead byte. Both loops consume at least one byte a turn, so they end on any
 * input.
 */
#include "engine/core/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vorn {
namespace {

constexpr char32_t kReplacementCode = 0xfffd;

}  // namespace

int CharacterLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    int more = 0;
    // The range allowed for the next byte. Some leads narrow it for the second byte alone, so the
    // loop widens it again after that.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        // No overlong forms, and no surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        // No overlong forms, and nothing past U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int at = 1; at <= more; ++at) {
        // The bytes before the failing one count as one broken piece: E2 82 41 gives -2, and 41 is
        // read afresh.
        if (at >= std::ssize(bytes)) return -at;
        const auto next = static_cast<unsigned char>(bytes[at]);
        if (next < low || next > high) return -at;
        low = 0x80;
        high = 0xBF;
    }
    return more + 1;
}

std::string Shortened(std::string_view text, size_t most) {
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::string piece;
        if (byte < 0x20 || byte == 0x7F) {
            piece = fmt::format("\\u{:04x}", byte);
            ++at;
        } else if (const int length = CharacterLength(text.substr(at)); length > 0) {
            piece = text.substr(at, length);
            at += length;
        } else {
            piece = kReplacementCharacter;
            at += -length;
        }
        // The limit counts bytes as shown, so a control character costs six. A piece goes in whole
        // or not at all, and the ellipsis comes on top of `most`.
        if (shown.size() + piece.size() > most) return shown + "…";
        shown += piece;
    }
    return shown;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i++]);
        const int length = std::countl_one(lead);
        // The leading ones give the length, and the mask keeps the payload: E2 has three, leaves
        // 2, and with 82 AC becomes 0x20AC.
        char32_t code = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the character stays unread and leads the next one.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (utf8[i++] & 0x3f);
        text.push_back(length == 1 || length > 4 || missing > 0 || code > 0x10ffff ? kReplacementCode : code);
    }
    return text;
}

}  // namespace vorn
