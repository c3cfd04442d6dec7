/*
 * Adds decoded clips into one buffer of interleaved stereo floats, as long as the mix. Play checks
 * the caps against the voices still sounding at the start time, then adds the clip at its table
 * volume, while PlayMusic lays the looping track under the whole length. Nothing is clamped on the
 * way, so Peak can exceed 1, and LimiterGain works on a copy.
 */
#include "gameplay/sound/offline_mix.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/tables/table_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "framework/resources/res_mngr.h"

namespace vorn {
namespace {

constexpr int kRate = 44100;

// Rounds to a whole stereo pair before doubling, so the index is even and falls on the left
// channel: 0.5 s is pair 22050, index 44100.
size_t SampleAt(double seconds) {
    return 2 * static_cast<size_t>(std::lround(seconds * kRate));
}

const Record_Sound& Row(const std::string& id) {
    const auto* sound = TableManager::GetRecord<Record_Sound>(id);
    if (!sound) throw std::invalid_argument("no sound " + id);
    return *sound;
}

}  // namespace

// Volumes between two steps are rounded: 0.3 * 128 = 38.4 becomes 38 / 128, about 0.297.
float MixGain(float volume) {
    // Mixer::Play sets the voice's volume in SDL_mixer's steps, and SDL scales a float sample by step / 128.
    return static_cast<float>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)) / MIX_MAX_VOLUME;
}

OfflineMix::OfflineMix(double seconds) : mSum(SampleAt(seconds)) {}

const Mixer::Samples& OfflineMix::Decoded(const Record_Sound& sound) {
    if (const auto found = mDecoded.find(sound.ID); found != mDecoded.end()) return found->second;
    const auto clip = ResMngr::LoadAsset<AudioClip>(sound.AssetPath);
    if (!clip) throw std::invalid_argument("no clip for " + sound.ID);
    // The assignment yields the map's own element, and std::map does not move its elements on
    // later inserts, so the returned reference stays valid.
    return mDecoded[sound.ID] = mMixer.Decode(clip->Bytes());
}

bool OfflineMix::Play(const std::string& id, double at) {
    const Record_Sound& sound = Row(id);
    const size_t start = SampleAt(at);
    std::erase_if(mVoices, [&](const Voice& voice) { return voice.end <= start; });
    const auto sounding = std::ranges::count(mVoices, id, &Voice::id);
    if (sound.maxPlayingCount > 0 && sounding >= sound.maxPlayingCount) return false;
    if (std::ssize(mVoices) >= Mixer::kVoices) return false;

    const Mixer::Samples& samples = Decoded(sound);
    const float gain = MixGain(sound.volume / 100.f);
    const size_t end = std::min(mSum.size(), start + samples.size());
    for (size_t i = start; i < end; ++i) mSum[i] += gain * samples[i - start];
    // The end is stored uncut even if the clip runs past the mix, since it tells how long the
    // voice is taken.
    mVoices.push_back({id, start + samples.size()});
    return true;
}

void OfflineMix::PlayMusic(double from) {
    const Record_Sound& sound = Row("yy01");
    const Mixer::Samples& music = Decoded(sound);
    const float gain = MixGain(sound.volume / 100.f);
    // The track loops, so the mix may run over its end.
    for (size_t i = 0, offset = SampleAt(from); i < mSum.size(); ++i)
        mSum[i] += gain * music[(offset + i) % music.size()];
}

double OfflineMix::MusicPeakAt() {
    const Mixer::Samples& music = Decoded(Row("yy01"));
    const auto loudest = std::ranges::max_element(music, {}, [](float sample) { return std::abs(sample); });
    return static_cast<double>(loudest - music.begin()) / 2 / kRate;
}

float OfflineMix::Peak() const {
    float peak = 0;
    for (const float sample : mSum) peak = std::max(peak, std::abs(sample));
    return peak;
}

float OfflineMix::LimiterGain() const {
    std::vector<float> limited = mSum;
    Limiter().Apply(limited);
    float least = 1;
    for (size_t i = 0; i < mSum.size(); ++i) {
        // Near-silent samples are left out, as dividing by them would give a meaningless gain or a
        // division by zero.
        if (std::abs(mSum[i]) > 1e-6f) least = std::min(least, limited[i] / mSum[i]);
    }
    return least;
}

}  // namespace vorn
