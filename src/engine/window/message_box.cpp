#include "engine/window/message_box.h"

#include <SDL.h>

#include <string_view>

namespace vorn {

void ShowFailureBox(const std::string& title, const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "dummy") return;
    // Without a desktop it fails, and the terminal, if any, has had the message.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace vorn
