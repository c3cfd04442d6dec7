#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/image.h"

namespace vorn {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

/// Owns one of SDL's objects. This header is for source files only.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

inline constexpr Uint32 kSdlPixelFormat = SDL_PIXELFORMAT_ARGB8888;

inline int PitchOf(const Image& image) {
    return image.Size().x * static_cast<int>(sizeof(Pixel));
}

/// A surface that shares the image's pixels.
inline SdlPointer<SDL_Surface> SurfaceOver(const Image& image) {
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(image.Row(0)), image.Size().x, image.Size().y, 32, PitchOf(image), kSdlPixelFormat));
}

}  // namespace vorn
