#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace vorn {

struct Record_Sound;

/// The game's mix, worked out ahead of time: the shipped clips, decoded by the engine, at the sound table's volumes,
/// with the caps that `Audio` and `Mixer` put on what may sound at once. The sum is what the limiter would be handed.
/// Needs the sound table and the resources loaded.
class OfflineMix {
public:
    explicit OfflineMix(double seconds);

    /// Starts an effect unless its own cap or the voices are used up; true when it started. The least interval
    /// between plays is the caller's, as it is applied before the mixer is reached.
    bool Play(const std::string& id, double at);
    /// The music from `from` seconds into the track, from the start of the mix, as loud as the table plays it.
    void PlayMusic(double from);
    /// Seconds into the music where it is loudest.
    double MusicPeakAt();

    /// Stereo pairs.
    const std::vector<float>& Samples() const { return mSum; }
    /// Of the mix, before the limiter.
    float Peak() const;
    /// The lowest gain that the engine's limiter applies to this mix: 1 when it never acts.
    float LimiterGain() const;

private:
    struct Voice {
        std::string id;
        size_t end;
    };

    const Mixer::Samples& Decoded(const Record_Sound& sound);

    Mixer mMixer;
    std::vector<float> mSum;
    std::vector<Voice> mVoices;
    std::map<std::string, Mixer::Samples> mDecoded;
};

/// The gain that SDL_mixer gives a voice for a volume from 0 to 1.
float MixGain(float volume);

}  // namespace vorn
