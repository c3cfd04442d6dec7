/*
 * Notes hits during a round and settles them when it ends. The extra-ball mark goes on its first
 * hit and pays later; the scatter cell stays for the whole round and dies at its end.
 */
#include "gameplay/cells/ball_relations.h"

#include <array>

#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {
namespace {

constexpr char kPickUpSound[] = "yxn02";

}  // namespace

void BallRelAdd::DisplayImg() {
    const std::array marks{Parts().addBullet1, Parts().addBullet2, Parts().addBullet3};
    // Below 1 ball or above 3, no mark is shown.
    if (Data().ball >= 1 && Data().ball <= std::ssize(marks)) marks[Data().ball - 1]->SetActive(true);
}

void BallRelAdd::OnCollide() {
    isBroken = true;
    LastBlow();
}

void BallRelAdd::OnLastBlow() {
    BallRelBase::OnLastBlow();
    mCell.AddEffect(BrickEffect::AddBall_Collide);
    SoundManager::Play(kPickUpSound);
}

void BallRelAdd::OnRoundEnd() {
    // Cell passes RoundEnd on even when dead, so a mark already taken can still pay here.
    if (isBroken) scene().NextRoundAddBulletNum(Data().ball);
}

void BallRelScatte::OnCollide() {
    NotifyGrid(SceneEvt::Scatte);
    isCollide = true;
    mCell.AddEffect(BrickEffect::Scatte);
}

void BallRelScatte::OnRoundEnd() {
    if (isCollide) NotifyGrid(SceneEvt::CellDie);
}

}  // namespace vorn
