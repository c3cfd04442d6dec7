#pragma once
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/audio/limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace vorn {

struct MixerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The open audio device: a set of voices for decoded sounds, and one music track that is decoded as it plays.
/// Volumes run from 0 to 1. What can fail throws `MixerError`.
class Mixer {
public:
    /// Stereo pairs at the device's rate.
    using Samples = std::vector<float>;
    /// Sounds beyond this many at once are dropped.
    static constexpr int kVoices = 32;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The samples of a sound file.
    Samples Decode(std::string_view file) const;

    /// `samples` must stay as long as they play. `group` is any number that names them for the two calls
    /// below. Nothing plays when every voice is busy.
    void Play(const Samples& samples, int group, float volume, bool loop);
    int CountPlaying(int group) const;
    void Stop(int group);

    /// Replaces the music track. `file` must stay until the next one.
    void PlayMusic(std::string_view file, float volume, bool loop);
    bool IsMusicPlaying() const;
    void StopMusic();

    void SetPaused(bool paused);

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    std::array<std::unique_ptr<Mix_Chunk, Free>, kVoices> mChunks;
    std::array<int, kVoices> mGroups{};
    std::unique_ptr<_Mix_Music, Free> mMusic;
    Limiter mLimiter;
};

}  // namespace vorn
