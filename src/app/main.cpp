/*
 * Runs the game in a window. `main` hands `PlayInWindow` to `RunProgram`, and that function builds
 * the game and its window and then repeats one frame after another until either the window or the
 * game asks to stop.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "framework/resources/res_mngr.h"
#include "platform/local/local_ads.h"

namespace vorn {
namespace {

void PlayInWindow(const LaunchOptions& options) {
    Game game(options);
    Window window("Vorn", options.size);
    Audio::Instance().OpenDevice();
    ResMngr::Instance().SetWaitForReads(false);
    LocalAds::Get().SetWaitForCallbacks(false);

    // Declared after `window` and so destroyed before it: the icon callback holds a reference to
    // the window and is tied to this object.
    Trackable whileOpen;
    ResMngr::LoadAssetAsync<Texture>("UI/UITexture/AppIcon", {&whileOpen, [&window](const AssetPtr<Texture>& icon) {
                                                                  if (icon) window.SetIcon(*icon);
                                                              }});

    // Tested only between frames, so a quit requested inside `RunFrame` still lets that frame be
    // drawn.
    while (!window.CloseRequested() && !Device::Instance().quitRequested) {
        const double seconds = window.WaitForNextFrame();
        window.PollEvents();
        // Set after the events are polled and before the frame runs, so that a window just hidden
        // pauses this very frame.
        Scene::Instance().SetPaused(window.IsHidden());
        game.RunFrame(seconds);
        window.Draw();
    }
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
    return vorn::RunProgram(vorn::Program::Window, argc, argv, vorn::PlayInWindow);
}
