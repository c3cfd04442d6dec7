#pragma once

namespace vorn {

/// Gives the floors below what they need of this one and of the settings: the stand-ins their `Host`, the player's
/// data its analytics notes and the device language. It comes before any other use of the platform.
void ConnectSdkPorts();

}  // namespace vorn
