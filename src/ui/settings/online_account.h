#pragma once

namespace vorn {

/// Whether the game has a server to ask. If not, the player is told so.
bool RequireOnlineAccount();

}  // namespace vorn
