/*
 * Handles the cage and the bottom shield. The cage takes damage as ArmorBase does and releases its
 * balls on the last blow; the shield bypasses SubHP, so its hits neither score nor draw a number.
 */
#include "gameplay/cells/armor_special.h"

#include "engine/widgets/label.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {
namespace {

constexpr char kCageSound[] = "yxn03";

}  // namespace

void ArmorContainBullet::Init() {
    ArmorBase::Init();
    Parts().addBallNum->GetNode().SetActive(true);
    Parts().addBallNum->SetText(std::to_string(Data().ball));
}

void ArmorContainBullet::OnCollide() {
    ArmorBase::OnCollide();
    mCell.AddEffect(BrickEffect::ConBall_Collide);
}

void ArmorContainBullet::OnLastBlow() {
    ArmorBase::OnLastBlow();
    mCell.AddEffect(BrickEffect::AddBall);
    scene().Notify(SceneEvt::ScatteButtle, {mCell.grid(), Data().ball});
    SoundManager::Play(kCageSound);
}

void ArmorRebound::Notify(SceneEvt evt, const EvtArgs& args) {
    if (evt != SceneEvt::Collide || mCell.HP() <= 0) return;
    mCell.SetHP(mCell.HP() - 1);
    // With 3 hit points, two balls show the effect where they hit and the third ends the shield.
    if (mCell.HP() == 0) return LastBlow();
    scene().effects().ShowEffect(args.Get<Vec2>(0), BrickEffect::Special);
}

}  // namespace vorn
