/*
 * Keeps the named audio items and decides whether a request to play one becomes sound. Sounds and
 * music share one path: `Request` drops unknown, failed or too frequent calls, then `TryStart`
 * runs the chosen start function, at once or after the item's delay. The mixer may be absent, so
 * its uses are guarded while play counts and the current track are still kept.
 */
#include "engine/audio/audio.h"

#include <limits>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"

namespace vorn {

/// Owns the item's delayed starts.
struct Audio::Entry : Trackable {
    AudioItem item;
    std::string category;
    /// Tells its voices from the others in the mixer.
    int group = 0;
    /// Once it has first played as a sound.
    std::optional<Mixer::Samples> decoded;
    // The lowest value lets the first request through at any clock time.
    double nextPlayTime = std::numeric_limits<double>::lowest();
    int plays = 0;
    bool unplayable = false;
};

Audio::Audio() = default;

// Defined here because destroying the owned pointers needs the full types of `Entry` and `Mixer`.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (mMixer) return;
    try {
        mMixer = std::make_unique<Mixer>();
    } catch (const MixerError& error) {
        // `mMixer` stays null, so a later call tries again.
        Log::Warning("No audio device, so the game is silent: {}", error.what());
    }
}

void Audio::SetPaused(bool paused) {
    if (mMixer) mMixer->SetPaused(paused);
}

void Audio::AddItem(std::string_view category, AudioItem item) {
    if (HasItem(item.name)) return;
    auto& entry = mEntries[item.name] = std::make_unique<Entry>();
    entry->item = std::move(item);
    entry->category = category;
    // Taken after the insertion, so groups run from 1 and, as entries are not removed, stay
    // distinct.
    entry->group = static_cast<int>(mEntries.size());
}

std::string_view Audio::CategoryOf(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->category : std::string_view();
}

void Audio::Stop(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) return;
    // Cancels starts still waiting for their delay, which would otherwise sound after the stop.
    StopRoutines(*entry);
    if (mMixer) mMixer->Stop(entry->group);
    if (mMusic != entry) return;
    mMusic = nullptr;
    if (mMixer) mMixer->StopMusic();
}

int Audio::PlayCount(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->plays : 0;
}

std::string_view Audio::Music() const {
    // With no mixer to ask, a looping track counts as still playing and any other as already over.
    const bool playing = mMusic && (mMixer ? mMixer->IsMusicPlaying() : mMusic->item.loop);
    return playing ? mMusic->item.name : std::string_view();
}

Audio::Entry* Audio::Find(std::string_view name) const {
    const auto found = mEntries.find(name);
    return found == mEntries.end() ? nullptr : found->second.get();
}

void Audio::Request(std::string_view name, Start start) {
    Entry* entry = Find(name);
    if (!entry || entry->unplayable || Time::Real() < entry->nextPlayTime) return;
    // Set when the request is accepted, so the interval runs from the call, even if the start is
    // delayed or then dropped for too many instances.
    entry->nextPlayTime = Time::Real() + entry->item.minTimeBetweenPlay;
    if (entry->item.delay <= 0) return TryStart(*entry, start);
    CallAfter(*entry, entry->item.delay, [this, entry, start] { TryStart(*entry, start); });
}

void Audio::TryStart(Entry& entry, Start start) {
    try {
        (this->*start)(entry);
    } catch (const MixerError& error) {
        // Later requests are turned away in `Request`, so a broken clip is not tried and logged on
        // each call.
        entry.unplayable = true;
        Log::Error("Cannot play {}: {}", entry.item.clip->Path(), error.what());
    }
}

void Audio::StartSound(Entry& entry) {
    const AudioItem& item = entry.item;
    if (mMixer) {
        // Cutting an older one off instead would click.
        if (item.maxInstances > 0 && mMixer->CountPlaying(entry.group) >= item.maxInstances) return;
        // Decoded once and kept for later plays; a failure throws before the play is counted.
        if (!entry.decoded) entry.decoded = mMixer->Decode(item.clip->Bytes());
        mMixer->Play(*entry.decoded, entry.group, item.volume, item.loop);
    }
    ++entry.plays;
}

void Audio::StartMusic(Entry& entry) {
    if (Music() == entry.item.name) return;
    if (mMixer) mMixer->PlayMusic(entry.item.clip->Bytes(), entry.item.volume, entry.item.loop);
    mMusic = &entry;
    ++entry.plays;
}

}  // namespace vorn
