/*
 * Ties one trigger to one sound. Pointer triggers arrive through the node's listener and the rest
 * through the component's own callbacks, and every one of them ends in PlayOn, which compares it
 * with the trigger set at that moment.
 */
#include "gameplay/sound/audio_play.h"

#include "engine/widgets/pointer_listener.h"

namespace vorn {

VORN_COMPONENT(AudioPlay);

void AudioPlay::Read(Fields& fields) {
    fields.Enum("trigger", trigger,
                {"OnCreate", "OnFirstFrame", "OnClick", "OnPress", "OnRelease", "OnShow", "OnHide", "None"});
    fields.Named(Reference::Sound, "AudioName", AudioName);
}

void AudioPlay::SetTrigger(Trigger when) {
    trigger = when;
    ListenToPointer();
}

void AudioPlay::OnCreate() {
    ListenToPointer();
    PlayOn(Trigger::OnCreate);
}

void AudioPlay::ListenToPointer() {
    // A listener makes its node take touches, which the other triggers must not do.
    if (trigger != Trigger::OnClick && trigger != Trigger::OnPress && trigger != Trigger::OnRelease) return;
    PointerListener& listener = PointerListener::Of(GetNode());
    // Both handlers are added together, so finding one is enough; without this check a second
    // SetTrigger would add them twice.
    if (listener.onClick.Contains({this, &AudioPlay::OnClick})) return;
    listener.onClick.Add({this, &AudioPlay::OnClick});
    listener.onPress.Add({this, &AudioPlay::OnPress});
}

void AudioPlay::PlayOn(Trigger happened) const {
    if (happened == trigger) Play();
}

}  // namespace vorn
