#pragma once
#include "track.h"

namespace vorn::sound {

/// The background music: 32 slow bars in C major whose end leads back into their beginning.
Track Music();

}  // namespace vorn::sound
