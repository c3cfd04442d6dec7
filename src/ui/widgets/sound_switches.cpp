/*
 * Lets the player turn sound and music on and off with two buttons. `GlobalData` holds both
 * states: a press flips one there and then redraws both switches from it, so the widget keeps no
 * copy that could go stale.
 */
#include "data/player/global_data.h"
#include "gameplay/sound/sound_manager.h"
#include "ui/core/ui_view_son.h"

namespace vorn {
namespace {

/// A button that shows one of its two children, "open" or "close".
struct Switch {
    void Read(Fields& fields) {
        fields.Require("button", button);
        fields.Require("open", open);
        fields.Require("close", close);
    }

    // Leaves exactly one of the two children active.
    void Draw(bool on) const {
        open->SetActive(on);
        close->SetActive(!on);
    }

    Node* button = nullptr;
    Node* open = nullptr;
    Node* close = nullptr;
};

/// The player's switches for sound and music. A view only has to place the piece "SoundSwitches".
class SoundSwitches : public UIViewSon {
public:
    void Read(Fields& fields) override {
        fields.Require("m_SoundButton", m_SoundButton);
        fields.Require("m_MusicButton", m_MusicButton);
    }

private:
    void OnCreate() override {
        AddButtonEvent(*m_SoundButton.button, {this, &SoundSwitches::ToggleSound});
        AddButtonEvent(*m_MusicButton.button, {this, &SoundSwitches::ToggleMusic});
    }

    // The states live outside the widget, so they are read afresh whenever it is enabled.
    void OnEnable() override { UpdateSoundAndMusic(); }

    void ToggleSound() {
        GlobalData::SetSoundState(!GlobalData::SoundState());
        UpdateSoundAndMusic();
    }

    void ToggleMusic() {
        GlobalData::SetMusicState(!GlobalData::MusicState());
        // Reads the state just flipped. Music is a track that has to be started or stopped at
        // once, while a change of the sound state needs no such step here.
        if (GlobalData::MusicState()) {
            SoundManager::Play(SoundManager::kMusic);
        } else {
            SoundManager::Stop(SoundManager::kMusic);
        }
        UpdateSoundAndMusic();
    }

    void UpdateSoundAndMusic() {
        m_SoundButton.Draw(GlobalData::SoundState());
        m_MusicButton.Draw(GlobalData::MusicState());
    }

    Switch m_SoundButton;
    Switch m_MusicButton;
};
VORN_COMPONENT(SoundSwitches);

}  // namespace
}  // namespace vorn
