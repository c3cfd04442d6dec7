#pragma once

namespace vorn {

/// Gives the floors below the views what they ask of them.
void ConnectScreenPorts();

}  // namespace vorn
