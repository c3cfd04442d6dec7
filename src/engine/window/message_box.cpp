#include "engine/window/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/wrap.h"

namespace vorn {
namespace {

/// The box draws its text in the X server's fixed font, 7 px a character, and adds 15 px on either side; it breaks
/// lines only where the text does, and is centred on the screen, so that a long line ran off both edges.
constexpr int kGlyphWidth = 7;
constexpr int kBoxPadding = 30;
/// Room kept free on either side of the box.
constexpr int kMargin = 40;
/// A desktop whose size cannot be asked is taken to be this wide.
constexpr int kAssumedWidth = 640;
constexpr int kLeastColumns = 20;

/// The width of the first display's usable area, without the panels of the desktop.
int UsableWidth() {
    const bool isStarted = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!isStarted && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return kAssumedWidth;
    SDL_Rect usable{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0;
    if (!isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isKnown ? usable.w : kAssumedWidth;
}

}  // namespace

void ShowFailureBox(const std::string& title, const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "dummy") return;
    const int columns = std::max(kLeastColumns, (UsableWidth() - 2 * kMargin - kBoxPadding) / kGlyphWidth);
    // Without a desktop it fails, and the terminal, if any, has had the message.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message, columns).c_str(), nullptr);
}

}  // namespace vorn
