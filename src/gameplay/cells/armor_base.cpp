/*
 * Turns events into loss of hit points. Balls, missiles, bombs, lasers and the clear-row props all
 * end in SubHP, which redraws the number, then either refreshes the picture or scores and gives
 * the last blow. Subclasses override the On methods to change what a hit does.
 */
#include "gameplay/cells/armor_base.h"

#include "gameplay/effects/brick_effect.h"
#include "gameplay/effects/number_drawer_scale.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"

namespace vorn {
namespace {

constexpr char kHitSound[] = "yxn01";

}  // namespace

void ArmorBase::Notify(SceneEvt evt) {
    switch (evt) {
        case SceneEvt::Bombed:
            return OnBombed();
        case SceneEvt::Laser:
            return OnLaser();
        case SceneEvt::PropClearLine1:
            return OnSubOne();
        case SceneEvt::RefreshImg:
            return OnRefreshImg();
        case SceneEvt::EnterScene:
            return OnEnterScene();
        default:
            return CellAction::Notify(evt);
    }
}

void ArmorBase::DisplayNum() const {
    numDrawer().GetNode().SetActive(showNum() && numVal() >= 0);
    ChangeNum(numVal());
}

void ArmorBase::ChangeNum(int val) const {
    numDrawer().SetNumber(val);
}

void ArmorBase::SubHP(int val) {
    // Keeps a spent cell from scoring twice, and one without hit points from taking damage.
    if (mCell.HP() <= 0) return;
    mCell.SetHP(mCell.HP() - val);
    ChangeNum(mCell.HP());
    if (mCell.HP() != 0) return OnRefreshImg();
    scene().AddScore(Data().orighp);
    LastBlow();
}

int ArmorBase::MissileDamage() const {
    // 10 points lose 4, 9 lose 3, and a last one loses 1.
    return mCell.HP() / 3 + (mCell.HP() % 3 > 0 ? 1 : 0);
}

void ArmorBase::OnCollide() {
    SubHP(1);
    SoundManager::Play(kHitSound);
}

void ArmorBase::OnMissile() {
    SubHP(MissileDamage());
    if (mCell.HP() > 0) mCell.AddEffect(BrickEffect::Blast);
}

}  // namespace vorn
