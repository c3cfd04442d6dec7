/*
 * Turns the life of a node and the touches on it into a sound. Each callback reports what has
 * happened to PlayOn, and only the one that matches the chosen trigger is heard.
 */
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {

/// Plays a sound when something happens to its node: `node.Add<AudioPlay>(AudioPlay::Trigger::OnClick, "yxw05")`.
/// Template fields: "trigger" (by name) and "AudioName".
class AudioPlay : public Component {
public:
    enum class Trigger { OnCreate, OnFirstFrame, OnClick, OnPress, OnRelease, OnShow, OnHide, None };

    // With the default None no callback matches, so the sound is heard only through a direct Play.
    explicit AudioPlay(Trigger when = Trigger::None, std::string soundId = SoundManager::kClick)
        : AudioName(std::move(soundId)), trigger(when) {}

    void SetTrigger(Trigger when);

    void Play() const { SoundManager::Play(AudioName); }
    void Stop() const { SoundManager::Stop(AudioName); }

    void Read(Fields& fields) override;

    std::string AudioName;

private:
    void OnCreate() override;
    void OnStart() override { PlayOn(Trigger::OnFirstFrame); }
    void OnEnable() override { PlayOn(Trigger::OnShow); }
    void OnDisable() override { PlayOn(Trigger::OnHide); }
    void OnClick() { PlayOn(Trigger::OnClick); }
    // One handler serves two triggers: pressed true counts as OnPress, false as OnRelease.
    void OnPress(Node&, bool pressed) { PlayOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }

    void ListenToPointer();
    void PlayOn(Trigger happened) const;

    Trigger trigger;
};

}  // namespace vorn
