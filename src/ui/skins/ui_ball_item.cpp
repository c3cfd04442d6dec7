/*
 * Draws a ball skin in its slot and turns a press on it into a choice. `SetData` first puts the
 * slot into its resting state, and for a new skin then starts `Unveil` on top of that. `OnPress`
 * handles both the press and the release, and reports the id through the callback.
 */
#include "ui/skins/ui_ball_item.h"

#include "data/player/global_data.h"
#include "data/tables/records.h"
#include "engine/animation/animation.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/sprite.h"
#include "framework/config/game_config.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {
namespace {

/// A slot that has moved this far under the finger was being dragged along with its page.
constexpr float kDragDistance = 0.01f * kWorldUnit;

}  // namespace

VORN_COMPONENT(UIBallItem);

void UIBallItem::Read(Fields& fields) {
    fields.Require("m_Ball", m_Ball);
    fields.Require("m_Use", m_Use);
    fields.Require("m_Ani", m_Ani);
    fields.Require("m_Base", m_Base);
    fields.Require("m_Open", m_Open);
}

void UIBallItem::OnCreate() {
    PointerListener::Of(m_Ball->GetNode()).onPress.Add({this, &UIBallItem::OnPress});
}

void UIBallItem::SetData(const Record_Ball* row, Callback<const std::string&> callback, bool isNew) {
    ball = row;
    CallBack = std::move(callback);

    // A redraw may come in the middle of an unveiling. Stopped in its first second, the routine
    // would leave `m_Base` hidden and `m_Open` in sight, so both are set back here.
    mUnveiling.Stop();
    m_Base->SetActive(true);
    m_Open->SetActive(false);
    m_Ball->GetNode().SetActive(ball != nullptr);
    ShowInUse(ball && ball->ID == GlobalData::CurrentBall());
    if (!ball) return;

    m_Ball->GetNode().SetName("Ball" + ball->ID);
    m_Ball->SetSprite(ball->Icon);
    if (isNew) mUnveiling = StartRoutine(Unveil());
}

void UIBallItem::ShowInUse(bool inUse) {
    m_Use->SetActive(inUse);
    // Made at the first use and from then on only switched, so that redraws do not pile up
    // effects.
    if (inUse && !m_SelectEfft) m_SelectEfft = AddEffect("UIEffect/Pifu_LV", GetNode());
    if (m_SelectEfft) m_SelectEfft->SetActive(inUse);
}

Routine UIBallItem::Unveil() {
    m_Base->SetActive(false);
    m_Open->SetActive(true);
    co_await Wait(1);
    m_Base->SetActive(true);
    m_Ani->Play("Ball_Pifu_chuxian");
    co_await Wait(1);
    m_Open->SetActive(false);
}

void UIBallItem::OnPress(Node& skin, bool down) {
    if (down) {
        // Taken in world space, since a moving page carries the slot along without changing its
        // place within its parent.
        m_PressPos = skin.WorldPosition();
        m_Ani->Play("Ani_pifu_Big");
        return SoundManager::Play(SoundManager::kClick);
    }
    // Wherever the finger is lifted, the skin is chosen unless its page moved under it.
    m_Ani->Play("Ani_pifu_Smail");
    if (ball && glm::distance(skin.WorldPosition(), m_PressPos) < kDragDistance) CallBack(ball->ID);
}

}  // namespace vorn
