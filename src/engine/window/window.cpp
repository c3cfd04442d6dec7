/*
 * Joins the display, the frame builder, the input feed and the pacer into the steps of the game's
 * loop. Events either change the window's own state or go on to the feed; `Draw` builds a list of
 * what to paint and gives it to the display. The hidden flag, set while polling, is what stops the
 * drawing.
 */
#include "engine/window/window.h"

#include <thread>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/window/display.h"

namespace vorn {

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : mDisplay(std::make_unique<Display>(title, size)) {}

// Defined here because `Display` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
Window::~Window() = default;

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(mDisplay->SdlWindow(), title.c_str());
}

void Window::SetIcon(const Texture& icon) {
    constexpr int kLargestIcon = 256;
    Image image = icon.Decode();
    while (image.Size().x > kLargestIcon) image = image.Halved();
    SDL_SetWindowIcon(mDisplay->SdlWindow(), SurfaceOver(image).get());
}

double Window::WaitForNextFrame() {
    std::this_thread::sleep_until(mPacer.NextFrame(FramePacer::Clock::now(), Device::Instance().targetFrameRate));
    // The clock is read again after the sleep, so that oversleeping counts in the seconds
    // returned.
    return mPacer.BeginFrame(FramePacer::Clock::now());
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            mCloseRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event);
        } else {
            // Made anew for each event, as a resize earlier in the queue changes the mapping.
            mFeed.Feed(event, Viewport(mDisplay->SizeInPoints(), Device::Instance().bottomStrip));
        }
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            mHidden = true;
            // Touches in progress are ended here, so none stays held while the window is away.
            mFeed.CancelTouches();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            mHidden = false;
            break;
        default:
            break;
    }
}

void Window::Draw() {
    // Cleared before the return, so a hidden window reports 0 draw calls.
    mDrawCalls = 0;
    if (mHidden) return;
    const Viewport viewport(mDisplay->SizeInPixels(), Device::Instance().bottomStrip);
    const DrawList& list = mBuilder.Build(viewport);
    mDrawCalls = list.DrawCalls();
    mDisplay->Show(list, mBuilder.Glyphs(), viewport);
    if (!std::exchange(mHasShown, true)) Log::Info("The first picture is shown");
}

}  // namespace vorn
