/*
 * Loads a ball from its prefab, shows or hides it together with its count, and gives it the
 * TransRoad action that moves it.
 */
#include "gameplay/balls/bullet.h"

#include "data/player/global_data.h"
#include "engine/widgets/sprite.h"
#include "gameplay/balls/trans_road.h"
#include "gameplay/effects/number_drawer_scale.h"
#include "gameplay/game_scene.h"

namespace vorn {

VORN_COMPONENT(BulletComp);

void BulletComp::Read(Fields& fields) {
    fields.Require("baseImg", baseImg);
    fields("numDrawer", numDrawer);
}

bool Bullet::Load() {
    if (!LoadPrefab(mPrefabPath())) return false;
    trans().SetActive(false);
    Init();
    RefreshImg();
    return true;
}

Node& Bullet::rootTrans() const {
    return *scene().area().bulletRoot;
}

void Bullet::CreateAction() {
    // The action list owns the object; this pointer is only borrowed, and DestroyAction clears it.
    mTransObj = &AddAction(std::make_unique<TransRoad>(*this));
}

void Bullet::Show(bool isShow) {
    if (trans().IsActive() == isShow) return;
    ShowNumber(isShow);
    trans().SetActive(isShow);
}

void Bullet::ShowNumber(bool show) const {
    if (comp()->numDrawer) comp()->numDrawer->GetNode().SetActive(show);
}

void Bullet::RefreshImg() const {
    comp()->baseImg->SetSprite(GlobalData::UseBallName());
}

float Bullet::Radius() const {
    // Only the collider's radius is scaled, as a horizontal vector in the chessboard's frame, so x
    // is the full length only while the board is not rotated.
    return scene().area().chessboard->World().Vector({trans().Get<CircleCollider>()->Radius(), 0}).x;
}

}  // namespace vorn
