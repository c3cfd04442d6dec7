#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/frame_builder.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input_feed.h"

namespace vorn {

class Display;

/// The game's window on the desktop. It keeps the picture whole at any size, with `Device::bottomStrip` under it.
///
///     while (!window.CloseRequested()) {
///         const double seconds = window.WaitForNextFrame();
///         window.PollEvents();
///         Scene::Instance().SetPaused(window.IsHidden());
///         engine.RunFrame(seconds);
///         window.Draw();
///     }
///
/// It draws on the graphics card, or in software when there is none or SDL_RENDER_DRIVER is "software".
class Window {
public:
    /// Without a size it is as tall as fits the desktop. Throws `std::runtime_error` when no window can be opened.
    explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});
    ~Window();

    void SetTitle(const std::string& title);
    void SetIcon(const Texture& icon);

    /// Sleeps until a frame is due at `Device::targetFrameRate`. Gives the real seconds since the last call.
    double WaitForNextFrame();
    /// Feeds `Input`, and notes what has happened to the window.
    void PollEvents();
    /// Does nothing while the window is hidden.
    void Draw();

    /// By the player, or by a signal to end the program.
    bool CloseRequested() const { return mCloseRequested; }
    /// Minimised or off the screen: the game should pause.
    bool IsHidden() const { return mHidden; }
    /// Of the last `Draw`, not counting the blur.
    int DrawCalls() const { return mDrawCalls; }

private:
    void OnWindowEvent(int kind);

    std::unique_ptr<Display> mDisplay;
    FrameBuilder mBuilder;
    InputFeed mFeed;
    FramePacer mPacer;
    bool mCloseRequested = false;
    bool mHidden = false;
    bool mHasShown = false;
    int mDrawCalls = 0;
};

}  // namespace vorn
