#pragma once
#include <optional>
#include <string>

#include "engine/render/paint/software_painter.h"
#include "engine/render/sdl_pointer.h"

namespace vorn {

/// SDL's window, and the painter that suits the machine. For `Window` alone.
class Display {
public:
    /// Throws `std::runtime_error`.
    Display(const std::string& title, std::optional<glm::ivec2> size);

    SDL_Window* SdlWindow() const { return mWindow.get(); }
    /// What the mouse's places are measured in. A dense screen has several pixels to a point.
    glm::ivec2 SizeInPoints() const;
    glm::ivec2 SizeInPixels() const;

    void Show(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport);

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem mVideo;
    SdlPointer<SDL_Window> mWindow;
    /// These two are null without a graphics card.
    SdlPointer<SDL_Renderer> mRenderer;
    std::unique_ptr<Painter> mGpuPainter;
    SoftwarePainter mSoftwarePainter;
};

}  // namespace vorn
