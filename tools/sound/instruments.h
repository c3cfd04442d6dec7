#pragma once
#include "track.h"

/// Every voice starts and ends at zero and peaks near 1. A struck voice dies away by 60 dB in `seconds`;
/// a held one lasts for `seconds` and then lets go.
namespace vorn::sound {

using Instrument = Wave (*)(double hz, double seconds);

/// Struck: a wooden bar under a soft mallet.
Wave Marimba(double hz, double seconds);
/// Struck: a round metal bar with a slow tremolo.
Wave Vibes(double hz, double seconds);
/// Struck: a small, clear bell.
Wave Chime(double hz, double seconds);
/// Struck: an electric piano, played gently.
Wave Keys(double hz, double seconds);
/// Struck: a drop of water, rising to its note.
Wave Bubble(double hz, double seconds);
/// Struck: a muffled drum, falling to its note.
Wave Thump(double hz, double seconds);
/// Held: a slow, warm swell.
Wave Pad(double hz, double seconds);
/// Held: a plucked bass with enough overtones for small speakers.
Wave Bass(double hz, double seconds);

/// A tone that slides between two pitches. `swell` is the share of its length that it takes to reach full strength.
Wave Glide(double fromHz, double toHz, double seconds, double swell);
/// Rushing air whose band slides between two pitches; `swell` as for `Glide`.
Wave Air(double fromHz, double toHz, double seconds, double swell);

}  // namespace vorn::sound
