/*
 * Finds font files through fontconfig, and measures and draws single characters with SDL_ttf.
 * Advances and bitmaps come from the face that FaceFor picks, which is the main one unless only
 * the fallback has the character; kerning comes from the main face alone. Widths are measured once
 * at a large size, divided by it and cached, so that they hold for any font size. SetLanguage may
 * replace the fallback, and then raises the revision so that glyphs drawn earlier can be told
 * apart.
 */
#include "engine/render/text/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/render/sdl_pointer.h"

namespace vorn {
namespace {

/// Glyphs are measured at this size, where rounding to pixels no longer matters.
constexpr int kMeasuringSize = 1000;
/// In font sizes. A pair that differs by more has become a ligature, which is not drawn.
constexpr float kMaxKerning = 0.15f;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The nearest match, which is some other family when the one asked for is not installed.
FontFile MatchFont(const std::string& family, int weight) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger, weight, nullptr),
        FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    const auto text = [&](const char* key) {
        FcChar8* value = nullptr;
        const bool found = match && FcPatternGetString(match.get(), key, 0, &value) == FcResultMatch;
        return std::string(found ? reinterpret_cast<const char*>(value) : "");
    };

    if (text(FC_FAMILY) != family) Log::Warning("The font {} is not installed", family);
    FontFile file{text(FC_FILE)};
    if (match) FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// Reading the list of installed fonts is slow, so the answers outlast a run of the engine.
const FontFile& FindFont(const std::string& family, int weight) {
    // The key is the family alone, so each family has to be asked for in one weight: a second
    // weight would get the file found for the first. References into the map stay valid as it
    // grows.
    static std::map<std::string, FontFile> found;
    if (!found.contains(family)) found[family] = MatchFont(family, weight);
    return found[family];
}

std::string FallbackFamily(std::string_view language) {
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "ko") return "Noto Sans CJK KR";
    return language == "zh-Hant" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

// Digits are left out, so their spacing does not depend on their neighbours. So is the zero that
// ends a string, which a caller may pass as the right neighbour of the last character. What
// remains fits the 16 bits that Face::Kerning takes.
bool IsKerned(char32_t code) {
    constexpr char32_t kEndOfCyrillic = 0x530;
    return code > U' ' && code < kEndOfCyrillic && (code < U'0' || code > U'9');
}

GlyphBitmap CropToInk(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto alpha = [&](int x, int y) {
        return static_cast<uint8_t>(static_cast<const Pixel*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24);
    };
    // The box starts inside out and closes around the ink, with `high` one past the last pixel.
    // Without ink it stays inside out, so the size is clamped to zero and the loops below add no
    // coverage.
    glm::ivec2 low(surface.w, surface.h);
    glm::ivec2 high(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }

    GlyphBitmap bitmap{glm::max(high - low, 0), low - pen};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) bitmap.coverage.push_back(alpha(x, y));
    }
    return bitmap;
}

}  // namespace

/// One font file. If it cannot be opened, it has no glyphs.
class Font::Face {
public:
    Face(const std::string& family, int weight) {
        const FontFile& file = FindFont(family, weight);
        mFont.reset(TTF_OpenFontIndex(file.path.c_str(), mSize, file.index));
        if (!mFont) {
            Log::Error("Cannot open the font {}: {}", family, TTF_GetError());
            return;
        }
        // Hinting would fit the outlines to the pixels of each size, and widths measured at one
        // size would not hold for others.
        TTF_SetFontHinting(mFont.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t code) const { return mFont && TTF_GlyphIsProvided32(mFont.get(), code); }

    float Advance(char32_t code) {
        int advance = 0;
        if (mFont) TTF_GlyphMetrics32(AtSize(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    /// The library applies a modern font's kerning only to whole texts, so the pair is measured together and apart.
    /// The bars keep overhanging ink out of the measures.
    float Kerning(Uint16 left, Uint16 right) {
        const auto width = [&](std::array<Uint16, 5> text) {
            int pixels = 0;
            TTF_SizeUNICODE(AtSize(kMeasuringSize), text.data(), &pixels, nullptr);
            return static_cast<float>(pixels) / kMeasuringSize;
        };
        // All but the kerning cancels out. With bars of 250 pixels, letters of 700 and 680 and a
        // kerning of -80, this is 1800 + 500 - 1200 - 1180 = -80 pixels, or -0.08 font sizes.
        return width({'|', left, right, '|'}) + width({'|', '|'}) - width({'|', left, '|'}) - width({'|', right, '|'});
    }

    GlyphBitmap Rasterise(char32_t code, int pixelSize) {
        if (!mFont) return {};
        TTF_Font* font = AtSize(pixelSize);
        const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        int left = 0;
        int top = 0;
        if (!surface || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
        // The pen's place in the surface: ink left of the pen or above the ascent pushes it right
        // or down. With `left` at -3, `top` at 40 and an ascent of 38 it is (3, 40).
        return CropToInk(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(font))});
    }

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    // Measuring and drawing share one font object, so whatever depends on the size must get the
    // font from here.
    TTF_Font* AtSize(int size) {
        if (std::exchange(mSize, size) != size) TTF_SetFontSize(mFont.get(), size);
        return mFont.get();
    }

    // Declared before the font, so that the library starts before the font is opened and is still
    // running when it is closed. SDL_ttf counts its starts, so each face can hold its own.
    Library mLibrary;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> mFont{nullptr, TTF_CloseFont};
    int mSize = kMeasuringSize;
};

Font::Font() : mMain(std::make_unique<Face>("Manrope", FC_WEIGHT_EXTRABOLD)), mFallbackFamily(FallbackFamily("")) {}

Font::~Font() = default;

void Font::SetLanguage(std::string_view code) {
    if (FallbackFamily(code) == mFallbackFamily) return;
    mFallbackFamily = FallbackFamily(code);
    mFallback.reset();
    // Some of these widths came from the old fallback. The kernings can stay, as they never do.
    mAdvances.clear();
    ++mRevision;
}

Font::Face& Font::FaceFor(char32_t code) {
    if (mMain->Has(code)) return *mMain;
    if (!mFallback) mFallback = std::make_unique<Face>(mFallbackFamily, FC_WEIGHT_BOLD);
    return mFallback->Has(code) ? *mFallback : *mMain;
}

bool Font::HasGlyph(char32_t code) {
    // FaceFor returns the main face even when neither has the glyph, so the answer has to be
    // checked.
    return FaceFor(code).Has(code);
}

float Font::Advance(char32_t code) {
    // Control characters, line ends among them, and the zero-width space take no room.
    if (code < U' ' || code == U'\u200b') return 0;
    if (code == U'\u00a0' || code == U'\u202f') code = U' ';
    const auto [entry, isNew] = mAdvances.try_emplace(code);
    if (isNew) entry->second = FaceFor(code).Advance(code);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (!IsKerned(left) || !IsKerned(right)) return 0;
    // The order of the pair counts: the left character fills the upper 32 bits, the right one the
    // lower.
    const auto [entry, isNew] = mKernings.try_emplace(uint64_t{left} << 32 | right);
    // Has also makes sure that the font is open, which Face::Kerning relies on. Pairs that are not
    // measured, or differ too much, keep the zero of a new entry and are not tried again.
    if (isNew && mMain->Has(left) && mMain->Has(right)) {
        const float kerning = mMain->Kerning(static_cast<Uint16>(left), static_cast<Uint16>(right));
        if (std::abs(kerning) <= kMaxKerning) entry->second = kerning;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, int pixelSize) {
    return FaceFor(code).Rasterise(code, pixelSize);
}

}  // namespace vorn
