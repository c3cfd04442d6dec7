#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicFadeMs = 250;

[[noreturn]] void Fail() {
    throw MixerError(SDL_GetError());
}

SDL_RWops* Reader(std::string_view file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

void Mixer::Free::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::Free::operator()(Mix_Music* music) const {
    Mix_HaltMusic();  // or freeing would wait for a fade to end
    Mix_FreeMusic(music);
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail();
    // Mixing in floats lets a sum pass full scale unharmed until the limiter has seen it. The device may not change
    // the format: SDL then converts the finished mix, and the music's loop point is never resampled by itself.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        const MixerError error(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(Limit, &mLimiter);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    mMusic.reset();
    mChunks = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::Decode(std::string_view file) const {
    // SDL_mixer converts what it loads to the device's own format.
    const std::unique_ptr<Mix_Chunk, Free> chunk(Mix_LoadWAV_RW(Reader(file), SDL_TRUE));
    if (!chunk) Fail();
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return Samples(samples, samples + chunk->alen / sizeof(float));
}

void Mixer::Play(const Samples& samples, int group, float volume, bool loop) {
    const int voice = Mix_GroupAvailable(-1);
    if (voice < 0) return;
    // The chunk only points at the samples, and never writes to them.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    mChunks[voice].reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(float))));
    mGroups[voice] = group;
    Mix_Volume(voice, MixVolume(volume));
    Mix_PlayChannel(voice, mChunks[voice].get(), loop ? -1 : 0);
}

int Mixer::CountPlaying(int group) const {
    int count = 0;
    for (int voice = 0; voice < kVoices; ++voice) count += mGroups[voice] == group && Mix_Playing(voice);
    return count;
}

void Mixer::Stop(int group) {
    for (int voice = 0; voice < kVoices; ++voice) {
        if (mGroups[voice] == group) Mix_HaltChannel(voice);
    }
}

void Mixer::PlayMusic(std::string_view file, float volume, bool loop) {
    mMusic.reset();
    mMusic.reset(Mix_LoadMUS_RW(Reader(file), SDL_TRUE));
    Mix_VolumeMusic(MixVolume(volume));
    if (!mMusic || Mix_FadeInMusic(mMusic.get(), loop ? -1 : 1, kMusicFadeMs) != 0) Fail();
}

bool Mixer::IsMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void Mixer::StopMusic() {
    Mix_FadeOutMusic(kMusicFadeMs);
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace vorn
