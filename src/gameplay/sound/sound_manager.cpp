/*
 * Finds a sound's row in the table, checks the player's switch, and starts the sound through
 * Audio, which holds clips as items under the row's ID. Where the item does not exist yet, it is
 * loaded first, within the call or asynchronously.
 */
#include "gameplay/sound/sound_manager.h"

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "framework/resources/res_mngr.h"

namespace vorn {
namespace {

// Type 1 is an effect. Every other value counts as music, both for the player's switch and for the
// group that the item joins.
bool IsEffect(const Record_Sound& sound) {
    return sound.Type == 1;
}

bool IsSwitchedOn(const Record_Sound& sound) {
    return IsEffect(sound) ? GlobalData::SoundState() : GlobalData::MusicState();
}

void AddItem(const Record_Sound& sound, AssetPtr<AudioClip> clip) {
    // Without a clip no item is added, so the next play asks for the load again.
    if (!clip) return;
    AudioItem item{
        .name = sound.ID,
        .clip = std::move(clip),
        .volume = sound.volume / 100.f,
        .delay = sound.delay,
        .minTimeBetweenPlay = sound.MinTimeBetweenPlay,
        .maxInstances = sound.maxPlayingCount,
        .loop = sound.loop,
    };
    Audio::Instance().AddItem(IsEffect(sound) ? "SFX" : "Music", std::move(item));
}

void Start(const Record_Sound& sound) {
    // The choice between the two calls hangs on spatialBlend and not on Type.
    if (sound.spatialBlend) return Audio::Instance().PlayMusic(sound.ID);
    Audio::Instance().Play(sound.ID);
}

}  // namespace

void SoundManager::Play(const std::string& soundId) {
    const auto* sound = TableManager::GetRecord<Record_Sound>(soundId);
    if (!sound) return Log::Info("<color=red>soundrecord not found the id is {0}</color>", soundId);
    if (!IsSwitchedOn(*sound)) return;
    if (Audio::Instance().HasItem(soundId)) return Start(*sound);
    Instance().PlayOnceLoaded(*sound);
}

void SoundManager::PlaySync(const std::string& soundId) {
    const auto* sound = TableManager::GetRecord<Record_Sound>(soundId);
    if (!sound) return Log::Info("soundrecord not found the id is {0}", soundId);
    if (!IsSwitchedOn(*sound)) return;
    if (!Audio::Instance().HasItem(soundId)) AddItem(*sound, ResMngr::LoadAsset<AudioClip>(sound->AssetPath));
    Start(*sound);
}

void SoundManager::Stop(const std::string& soundId) {
    Instance().mAwaited.erase(soundId);
    Audio::Instance().Stop(soundId);
}

bool SoundManager::Init() {
    Play(kMusic);
    return true;
}

void SoundManager::OnApplicationPause(bool pause) {
    Audio::Instance().SetPaused(pause);
}

void SoundManager::PlayOnceLoaded(const Record_Sound& sound) {
    // One load serves every call until it arrives, or a clip that is missing would be asked for at each hit.
    if (!mAwaited.insert(sound.ID).second) return;
    const auto onLoaded = [this, sound](AssetPtr<AudioClip> clip) {
        AddItem(sound, std::move(clip));
        // Nothing is erased if Stop has called the play off meanwhile. The clip has still become
        // an item, so a later play starts without loading.
        if (mAwaited.erase(sound.ID) > 0) Start(sound);
    };
    ResMngr::LoadAssetAsync<AudioClip>(sound.AssetPath, {this, onLoaded});
}

}  // namespace vorn
