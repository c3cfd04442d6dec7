#pragma once
#include <set>
#include <string>

#include "framework/modules/module.h"

namespace vorn {

struct Record_Sound;

/// The one place that plays sounds. A sound is named by its row in the sound table, and obeys the player's sound
/// or music switch as it stands when the sound is asked for. tools/sound says what each id sounds like.
class SoundManager : public SubModule<SoundManager> {
public:
    static constexpr const char* kMusic = "yy01";
    static constexpr const char* kClick = "yxw05";

    /// The first play of an id is heard a few frames late, once its clip has been loaded.
    static void Play(const std::string& soundId);
    /// Loads the clip, if need be, and plays it within the call.
    static void PlaySync(const std::string& soundId);
    /// Also calls off a play that still waits for its clip.
    static void Stop(const std::string& soundId);

    bool Init() override;
    bool IsInited() const override { return true; }
    void OnApplicationPause(bool pause) override;

private:
    friend Singleton;
    SoundManager() = default;

    void PlayOnceLoaded(const Record_Sound& sound);

    /// The ids that are to play when their clips arrive.
    std::set<std::string> mAwaited;
};

}  // namespace vorn
