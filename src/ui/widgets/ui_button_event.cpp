#include "engine/animation/button_scale.h"
#include "engine/widgets/pointer_listener.h"
#include "gameplay/sound/audio_play.h"

namespace vorn {
namespace {

/// Makes its node feel like a button: it takes presses, shrinks under them and clicks.
/// Template fields: "bClickScale", "bClickPlayAudio" and "AudioId".
class UIButtonEvent : public Component {
public:
    void Read(Fields& fields) override {
        fields("bClickScale", bClickScale);
        fields("bClickPlayAudio", bClickPlayAudio);
        fields.Named(Reference::Sound, "AudioId", AudioId);
    }

private:
    static constexpr float kPressedScale = 0.9f;

    void OnCreate() override {
        Node& node = GetNode();
        PointerListener::Of(node);
        if (bClickScale && !node.Get<ButtonScale>()) node.Add<ButtonScale>().SetPressedScale(kPressedScale);
        if (bClickPlayAudio && !node.Get<AudioPlay>()) node.Add<AudioPlay>(AudioPlay::Trigger::OnClick, AudioId);
    }

    bool bClickScale = true;
    bool bClickPlayAudio = true;
    std::string AudioId = SoundManager::kClick;
};
VORN_COMPONENT(UIButtonEvent);

}  // namespace
}  // namespace vorn
