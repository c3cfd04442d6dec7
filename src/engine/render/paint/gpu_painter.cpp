/*
 * Paints batches and layers through an SDL renderer, as the hooks that Painter::Paint calls. At
 * the start of a frame the changed glyph rows go to their texture; each batch then becomes
 * vertices and indices that refer to one sheet. Image textures come from a cache that is given
 * Upload to make them. Layers are textures used as render targets, except the screen. Clip and
 * blend mode are lasting SDL state, so every draw sets them afresh through Prepare.
 */
#include "engine/render/paint/gpu_painter.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/render/paint/texture_cache.h"
#include "engine/render/sdl_pointer.h"
#include "engine/render/text/glyph_sheet.h"

namespace vorn {
namespace {

// Linear filtering at an image's edge reads past it. These repeated texels keep the halved copies,
// which share the texture, from showing there.
constexpr int kGutter = 2;

/// A texture on the card. SDL has no mipmaps, so the halved copies lie below the image in the same texture, where
/// one draw call can reach them all.
struct Sheet {
    SdlPointer<SDL_Texture> texture;
    glm::ivec2 size{0};
    // Where the first true texel of each level lies, past the gutter. The glyph sheet has no
    // gutter and leaves these at zero.
    std::array<glm::ivec2, kCoarsestLevel + 1> origins{};
};

/// The image with its edge pixels repeated all round.
Image WithGutter(const Image& image) {
    // Needs at least one pixel. A row abc becomes aaabccc, and the first and last rows are
    // repeated likewise.
    const glm::ivec2 size = image.Size();
    Image padded(size + 2 * kGutter);
    for (int y = 0; y < padded.Size().y; ++y) {
        const Pixel* row = image.Row(std::clamp(y - kGutter, 0, size.y - 1));
        Pixel* out = std::fill_n(padded.Row(y), kGutter, row[0]);
        std::fill_n(std::copy_n(row, size.x, out), kGutter, row[size.x - 1]);
    }
    return padded;
}

// The casts keep the low byte of each shift. Opacity scales alpha alone and must lie between 0 and
// 1.
SDL_Color ToSdlColor(Pixel pixel, float opacity) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
            static_cast<Uint8>(static_cast<float>(pixel >> 24) * opacity)};
}

class GpuPainter : public Painter {
public:
    explicit GpuPainter(SDL_Renderer& renderer) : mRenderer(&renderer) {}

private:
    bool BeginFrame(const DrawList&, GlyphSheet& glyphs, const Viewport&) override {
        mTextures.BeginFrame();
        const Image& image = glyphs.Pixels();
        auto [first, last] = glyphs.TakeChangedRows();
        // A new texture holds nothing yet, so every row must be sent, not just the changed ones.
        // `last` is one past the final row.
        if (mGlyphs.size != image.Size()) {
            mGlyphs = NewSheet(image.Size(), SDL_TEXTUREACCESS_STATIC);
            first = 0;
            last = image.Size().y;
        }
        const SDL_Rect rows{0, first, image.Size().x, last - first};
        if (first < last) SDL_UpdateTexture(mGlyphs.texture.get(), &rows, image.Row(first), PitchOf(image));
        // No blur is kept, so Paint makes it anew in each frame that has one.
        return false;
    }

    void BeginLayer(int layer, glm::ivec2 size) override {
        Sheet& sheet = mLayers[layer];
        // Layer textures last from frame to frame and are replaced only when the size changes, as
        // when the window is resized.
        if (layer != kScreen && sheet.size != size) sheet = NewSheet(size, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(mRenderer, sheet.texture.get());
        const SDL_Color ink = ToSdlColor(kInk, 1);
        SDL_SetRenderDrawColor(mRenderer, ink.r, ink.g, ink.b, ink.a);
        SDL_RenderClear(mRenderer);
    }

    void PaintBatch(const Batch& batch, std::span<const Patch> patches) override {
        const Sheet& sheet =
            batch.texture ? mTextures.Get(batch.texture, [this](Image image) { return Upload(std::move(image)); })
                          : mGlyphs;
        mVertices.clear();
        mIndices.clear();
        // The glyph sheet has no halved copies, so its patches read level 0 whatever they ask for.
        for (const Patch& patch : patches) AddVertices(patch, sheet, batch.texture ? patch.level : 0);

        Prepare(sheet, batch.blend, batch.clip);
        SDL_RenderGeometry(mRenderer, sheet.texture.get(), mVertices.data(), static_cast<int>(mVertices.size()),
                           mIndices.data(), static_cast<int>(mIndices.size()));
    }

    void PaintLayer(int layer, const Rect& place, const Rect& clip, float opacity) override {
        const Sheet& sheet = mLayers[layer];
        Prepare(sheet, Blend::Normal, clip);
        // The alpha stays with the texture, so it is set for every copy, even at full opacity.
        SDL_SetTextureAlphaMod(sheet.texture.get(), static_cast<Uint8>(255 * opacity));
        const SDL_FRect destination{place.min.x, place.min.y, place.Size().x, place.Size().y};
        SDL_RenderCopyF(mRenderer, sheet.texture.get(), nullptr, &destination);
    }

    void AddVertices(const Patch& patch, const Sheet& sheet, int level) {
        // Must run before the corners are added, while the vertex count is still the index of the
        // first one. A second patch gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(static_cast<int>(mVertices.size()) + corner);
        for (const Patch::Corner& corner : patch.corners) {
            // Texels are counted in the full-size image: texel 10 at level 1 lies 5 past that
            // level's origin. Dividing by the sheet's size gives SDL its range of 0 to 1.
            const Vec2 uv =
                (Vec2(sheet.origins[level]) + corner.texel / static_cast<float>(1 << level)) / Vec2(sheet.size);
            mVertices.push_back(
                {{corner.position.x, corner.position.y}, ToSdlColor(patch.color, corner.opacity), {uv.x, uv.y}});
        }
    }

    void Prepare(const Sheet& sheet, Blend blend, const Rect& clip) {
        const glm::ivec2 corner = clip.min;
        const glm::ivec2 size = clip.Size();
        const SDL_Rect scissors{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(mRenderer, &scissors);
        // The mode belongs to the texture, and one sheet can serve both normal and additive
        // batches.
        SDL_SetTextureBlendMode(sheet.texture.get(),
                                blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }

    // A failure is logged and leaves a sheet that has a size but no texture.
    Sheet NewSheet(glm::ivec2 size, SDL_TextureAccess access) {
        Sheet sheet{SdlPointer<SDL_Texture>(SDL_CreateTexture(mRenderer, kSdlPixelFormat, access, size.x, size.y)),
                    size};
        if (!sheet.texture) Log::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
        SDL_SetTextureScaleMode(sheet.texture.get(), SDL_ScaleModeLinear);
        return sheet;
    }

    // Puts the full image on top, the half below it and the quarter to the right of the half. An
    // image of 100 x 60 takes 104 x 64 with its gutter and the half 54 x 34, so the sheet is 108 x
    // 98 and the quarter's corner is at (54, 64).
    Sheet Upload(Image image) {
        // The layout below is made for exactly three levels.
        static_assert(kCoarsestLevel == 2);
        const glm::ivec2 full = image.Size() + 2 * kGutter;
        const glm::ivec2 half = (image.Size() + 1) / 2 + 2 * kGutter;
        Sheet sheet = NewSheet({2 * half.x, full.y + half.y}, SDL_TEXTUREACCESS_STATIC);
        const std::array<glm::ivec2, 3> corners{{{0, 0}, {0, full.y}, {half.x, full.y}}};
        for (size_t level = 0; level < corners.size(); ++level) {
            if (level > 0) image = image.Halved();
            // The gutter goes on a copy; otherwise the next halving would average it into the
            // image.
            const Image padded = WithGutter(image);
            const SDL_Rect place{corners[level].x, corners[level].y, padded.Size().x, padded.Size().y};
            SDL_UpdateTexture(sheet.texture.get(), &place, padded.Row(0), PitchOf(padded));
            sheet.origins[level] = corners[level] + kGutter;
        }
        return sheet;
    }

    SDL_Renderer* mRenderer;
    TextureCache<Sheet> mTextures;
    Sheet mGlyphs;
    /// The screen's has no texture, which is how SDL names the window.
    std::array<Sheet, kLayers> mLayers;
    // Kept between batches so that their memory is reused.
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace

std::unique_ptr<Painter> MakeGpuPainter(SDL_Renderer& renderer) {
    return std::make_unique<GpuPainter>(renderer);
}

}  // namespace vorn
