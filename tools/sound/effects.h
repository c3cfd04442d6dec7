#pragma once
#include <span>

#include "track.h"

namespace vorn::sound {

struct Effect {
    /// The row of assets/tables/Table_Sound.json, which also says how loud the effect is played.
    const char* id;
    Track (*make)();
};

/// Every sound effect. All keep to C D E G A, so that any of them agree with each other and with the music.
std::span<const Effect> Effects();

}  // namespace vorn::sound
