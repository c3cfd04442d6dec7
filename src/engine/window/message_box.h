#pragma once
#include <string>

namespace vorn {

/// Tells of a failure in a box on the desktop, its lines wrapped to fit the screen, and waits until it is closed: a
/// window started from a menu has no terminal to read it on. Nothing shows without a desktop, or under SDL's dummy
/// video driver, which runs the game unseen.
void ShowFailureBox(const std::string& title, const std::string& message);

}  // namespace vorn
