#include "engine/window/display.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/paint/gpu_painter.h"

namespace vorn {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
/// Room for the title bar and the frame, whose sizes are not known before the window is there.
constexpr int kDecorationHeight = 64;

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

std::string_view HintValue(const char* name) {
    const char* value = SDL_GetHint(name);
    return value ? value : "";
}

glm::ivec2 TallestSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize / 2.f;
    const int steps = std::min(desktop.w / 9, (desktop.h - kDecorationHeight) / 16);
    return glm::max(steps * glm::ivec2(9, 16), kSmallestSize);
}

/// An OpenGL that runs on the processor takes several times the work and memory of the software painter.
bool IsOpenGlEmulated() {
    constexpr unsigned kGlRenderer = 0x1f01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* text = getString ? getString(kGlRenderer) : nullptr;
    const std::string_view name = text ? text : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Asking OpenGL would tell too, but its emulator cannot be unloaded again, and holds some 60 MB.
bool HasGraphicsDevice() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// Null when the software painter is the better choice, or the only one.
SdlPointer<SDL_Renderer> OpenGraphicsCard(SDL_Window* window) {
    const std::string_view asked = HintValue(SDL_HINT_RENDER_DRIVER);
    if (asked == "software" || (asked.empty() && !HasGraphicsDevice())) return nullptr;
    constexpr Uint32 kNeeded = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, kNeeded | SDL_RENDERER_PRESENTVSYNC));
    if (asked.empty() && IsOpenGlEmulated()) return nullptr;
    return renderer;
}

}  // namespace

Display::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());

    // With no desktop SDL falls back on a window that nobody sees, which only makes sense when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && HintValue(SDL_HINT_VIDEODRIVER).empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailToOpen("there is no desktop (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
    // X11 takes pixels as they are. Left to itself, SDL would load all of OpenGL just to copy them.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Display::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const std::string& title, std::optional<glm::ivec2> size) {
    const glm::ivec2 points = size ? *size : TallestSize();
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mWindow) FailToOpen(SDL_GetError());
    mRenderer = OpenGraphicsCard(mWindow.get());
    if (mRenderer) mGpuPainter = MakeGpuPainter(*mRenderer);
    Log::Info("Drawing {} x {} {}", points.x, points.y, mRenderer ? "on the graphics card" : "in software");

    const glm::ivec2 smallest = glm::min(points, kSmallestSize);
    SDL_SetWindowMinimumSize(mWindow.get(), smallest.x, smallest.y);
    SDL_ShowWindow(mWindow.get());
}

glm::ivec2 Display::SizeInPoints() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Display::SizeInPixels() const {
    glm::ivec2 size = SizeInPoints();
    if (mRenderer) SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

void Display::Show(const DrawList& list, GlyphSheet& glyphs, const Viewport& viewport) {
    if (mGpuPainter) {
        mGpuPainter->Paint(list, glyphs, viewport);
        SDL_RenderPresent(mRenderer.get());
        return;
    }
    mSoftwarePainter.Paint(list, glyphs, viewport);
    const SdlPointer<SDL_Surface> picture = SurfaceOver(mSoftwarePainter.Screen());
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture.get(), nullptr, SDL_GetWindowSurface(mWindow.get()), nullptr);
    SDL_UpdateWindowSurface(mWindow.get());
}

}  // namespace vorn
