#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace vorn {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen to the top left corner, y down.
    glm::ivec2 offset{0};
    std::vector<uint8_t> coverage;
};

/// The game's one typeface: Manrope ExtraBold, and for what that lacks Noto Sans CJK, which is opened only then.
class Font : public Singleton<Font> {
public:
    ~Font();

    /// Chooses the forms of the Chinese characters: "ja", "ko" and "zh-Hant" have their own, any other code gets the
    /// simplified ones.
    void SetLanguage(std::string_view code);
    /// Changes whenever glyphs made before have gone out of date.
    int Revision() const { return mRevision; }

    bool HasGlyph(char32_t code);
    /// In font sizes.
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    GlyphBitmap Rasterise(char32_t code, int pixelSize);

private:
    friend Singleton;
    class Face;

    Font();
    /// The face that has the glyph; or else the main one, for its empty box.
    Face& FaceFor(char32_t code);

    std::unique_ptr<Face> mMain;
    std::unique_ptr<Face> mFallback;
    std::string mFallbackFamily;
    int mRevision = 0;
    std::unordered_map<char32_t, float> mAdvances;
    std::unordered_map<uint64_t, float> mKernings;
};

}  // namespace vorn
