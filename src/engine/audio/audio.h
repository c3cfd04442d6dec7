#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/singleton.h"

namespace vorn {

class Mixer;

/// A clip with the way it is played.
struct AudioItem {
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// Seconds from the call to the sound.
    float delay = 0;
    /// For this many seconds after a call, further calls are dropped.
    float minTimeBetweenPlay = 0;
    /// A call is dropped while this many are sounding; 0 sets no limit.
    int maxInstances = 0;
    bool loop = false;
};

/// Plays named items, as sounds or as the one music track. Without an open device it does all the same in silence,
/// and every sound is over at once.
class Audio : public Singleton<Audio> {
public:
    ~Audio();

    /// Opens the default audio device. Where there is none, that is logged and the game stays silent.
    void OpenDevice();
    /// Holds everything that is sounding, for a game in the background.
    void SetPaused(bool paused);

    /// An item whose name is taken is ignored.
    void AddItem(std::string_view category, AudioItem item);
    bool HasItem(std::string_view name) const { return mEntries.contains(name); }
    /// Empty for an unknown item.
    std::string_view CategoryOf(std::string_view name) const;

    // These three do nothing for an unknown name.
    void Play(std::string_view name) { Request(name, &Audio::StartSound); }
    /// Takes the place of the current track; a track that is already playing plays on.
    void PlayMusic(std::string_view name) { Request(name, &Audio::StartMusic); }
    /// Stops the item as sound and as music, also while it waits for its delay.
    void Stop(std::string_view name);

    /// How often the item has started in this run.
    int PlayCount(std::string_view name) const;
    /// The name of the music track; empty when there is none.
    std::string_view Music() const;

private:
    friend Singleton;
    Audio();

    struct Entry;
    using Start = void (Audio::*)(Entry&);

    Entry* Find(std::string_view name) const;
    void Request(std::string_view name, Start start);
    void TryStart(Entry& entry, Start start);
    void StartSound(Entry& entry);
    void StartMusic(Entry& entry);

    std::map<std::string, std::unique_ptr<Entry>, std::less<>> mEntries;
    const Entry* mMusic = nullptr;
    /// Last, so that it falls silent before the samples go.
    std::unique_ptr<Mixer> mMixer;
};

}  // namespace vorn
