/*
 * Runs the player's turn: touches become a direction and an aim path, each logic frame draws that
 * path, and lifting the finger hands the direction to a ShootState. Props arrive as scene events
 * and are paid for before they act. Those that hit cells end in CheckGameSuc, which either moves
 * on to a WaitState or, on a cleared board, stops listening. Touch handlers are removed one by
 * one, so whatever Listen adds there StopListening must remove.
 */
#include "gameplay/states/aim_state.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/widgets/hit_test.h"
#include "framework/config/game_config.h"
#include "framework/events/ui_events.h"
#include "framework/helpers/helper.h"
#include "framework/input/input_module.h"
#include "gameplay/battle_views.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"
#include "gameplay/states/props.h"
#include "gameplay/states/round_states.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {
namespace {

/// The flattest shot, in degrees above the floor.
constexpr float kMinAimAngle = 7;
// Handed to WaitState after the missile and both clear-line props.
constexpr float kPropWaitSeconds = 0.8f;
/// The add-ball prop gives half as many again, and these.
constexpr int kBonusBalls = 5;

}  // namespace

void AimState::OnEnter() {
    scene.board().ShowGrid(false);
    // Measured once for the turn, because it takes loading a ball, while Pathfinder needs the
    // value at every drag.
    mBulletRadius = GetBulletRadius();
    scene.ShowReadyBullet();
    Listen();
    UIEvents::Instance().Notify(UIEvt::RoundBeg);
    UIEvents::Instance().Notify(UIEvt::ShowProp);
}

void AimState::OnLeave() {
    scene.readyBullet().Show(false);
    // This also does the unbinding of the base class's OnLeave, which is not called. It may follow
    // a StopListening from CheckGameSuc, so that method must bear being run twice.
    StopListening();
}

void AimState::LogicFrame() {
    mSightLines.DrawRoad(mAuxWay, scene.isVipAim());
}

void AimState::Listen() {
    InputModule::onTouchDown.Add({this, &AimState::OnTouch});
    InputModule::onTouchDrag.Add({this, &AimState::OnDrag});
    InputModule::onTouchUp.Add({this, &AimState::OnShoot});
    Bind(SceneEvt::PropBackRound, {this, &AimState::OnBackRound});
    Bind(SceneEvt::PropAddBall, {this, &AimState::OnPropAddBall});
    Bind(SceneEvt::PropMissile, {this, &AimState::OnPropMissile});
    Bind(SceneEvt::PropClearLine1, {this, &AimState::OnPropClearLine1});
    Bind(SceneEvt::PropClearLine3, {this, &AimState::OnPropClearLine3});
    Bind(SceneEvt::PropRebound, {this, &AimState::OnPropRebound});
    Bind(SceneEvt::FakeHandPos, {this, &AimState::OnFakeHandPos});
    Bind(SceneEvt::ChangeUseBall, {this, &AimState::OnChangeUseBall});
}

void AimState::StopListening() {
    UnbindAll();
    InputModule::onTouchDown.Remove({this, &AimState::OnTouch});
    InputModule::onTouchDrag.Remove({this, &AimState::OnDrag});
    InputModule::onTouchUp.Remove({this, &AimState::OnShoot});
    // LogicFrame goes on drawing this way while the state is current, so clearing the sprites
    // alone would let the line come back.
    mAuxWay.Clear();
    mSightLines.ClearSprite();
}

void AimState::OnTouch(const InputEvent& touch) {
    // Kept until the next touch begins: a finger that goes down on a button and slides onto the
    // board neither aims nor shoots.
    if (touch.fingerId == 0) bClickUI = IsClickUI(touch.screenPos);
    OnDrag(touch);
}

void AimState::OnDrag(const InputEvent& touch) {
    if (touch.fingerId == 0 && !YieldToUI(touch.screenPos)) Pathfinder(touch.screenPos);
}

void AimState::OnShoot(const InputEvent& touch) {
    // The shot takes the last direction that Pathfinder accepted, or straight up if there was
    // none. The point where the finger lifts counts only for the interface check.
    if (touch.fingerId == 0 && !YieldToUI(touch.screenPos)) ChangeState(Make<ShootState>(mDir));
}

void AimState::OnFakeHandPos() {
    if (const auto& handPos = BattleViews::Instance().fakeHandPos) Pathfinder(handPos());
}

bool AimState::IsClickUI(Vec2 screenPos) {
    // A wide window has room beside the picture. A touch there counts as one at its edge, which a dialog covers.
    const Vec2 inPicture = glm::clamp(screenPos, Vec2(1), Vec2(Device::Instance().resolution - 1));
    return BattleViews::Instance().UICamera() && HitTest(inPicture, {"UI", "Fuzzy", "Overlay"});
}

bool AimState::YieldToUI(Vec2 screenPos) {
    const bool onUI = bClickUI || IsClickUI(screenPos);
    if (onUI) mAuxWay.Clear();
    return onUI;
}

void AimState::Pathfinder(Vec2 screenPos) {
    const Vec2 target = scene.area().camera->ScreenToWorld(screenPos);
    const Vec2 origin = scene.bulletStartPos();
    const float angle = Helper::Vec2Angle(target - origin);
    // A target off the board, or at an angle over 180, leaves the last direction and its path as
    // they were.
    if (!scene.board().bound().Contains(target) || angle > 180) return;

    // Too flat an angle is raised and not refused: 3 degrees becomes 7, and 178 becomes 173.
    mDir = Helper::Angle2Vec(std::clamp(angle, kMinAimAngle, 180 - kMinAimAngle));
    const GameConfig& config = GameConfig::Instance();
    const bool gold = scene.isVipAim();
    scene.roadMngr().Discover(origin, mDir, mBulletRadius, mAuxWay, gold,
                              gold ? config.glodReflectStep : config.aimReflectStep);
}

void AimState::OnPropAddBall() {
    // Asked before UseProp, which pays at once, so that a refused prop costs nothing. The rebound
    // and take-back handlers keep the same order.
    if (scene.HasExtBullets()) return;
    UseProp(SceneEvt::PropAddBall);
    scene.readyBullet().AddEffect(BrickEffect::AddBullet);
    // The division drops the half: 25 balls bring 12 + 5 = 17 more.
    scene.AddExtBullets(scene.currentBalls() / 2 + kBonusBalls);
    scene.ShowReadyBullet();
}

void AimState::OnPropMissile() {
    UseProp(SceneEvt::PropMissile);
    FireMissile(scene);
    CheckGameSuc();
}

void AimState::OnPropClearLine1() {
    UseProp(SceneEvt::PropClearLine1);
    ClearLowestRows(scene, 1);
    CheckGameSuc();
}

void AimState::OnPropClearLine3() {
    UseProp(SceneEvt::PropClearLine3);
    ClearLowestRows(scene, 3);
    CheckGameSuc();
}

void AimState::OnPropRebound() {
    if (scene.board().cellSpecial()) return;
    UseProp(SceneEvt::PropRebound);
    scene.board().RaiseShield(scene.currentBalls());
}

void AimState::OnBackRound() {
    if (!scene.canRollback()) return;
    UseProp(SceneEvt::PropBackRound);
    scene.effects().ShowEffect(Vec2(0), BrickEffect::Back);
    // Two steps, because this round was already recorded before aiming began; one would lead only
    // to its own start.
    ChangeState(Make<RevokeState>(2));
}

void AimState::OnChangeUseBall() {
    scene.readyBullet().RefreshImg();
    scene.recycleBullet().RefreshImg();
}

void AimState::CheckGameSuc() {
    // With cells left, WaitState decides between more aiming and new rows. With none left this
    // state stays current, but deaf to touches and props.
    if (!scene.IsAllCellDie()) return ChangeState(Make<WaitState>(kPropWaitSeconds));
    // The views declare the win a moment later. Until then nothing may be shot or paid for.
    StopListening();
    UIEvents::Instance().Notify(UIEvt::ClearAllDelay);
}

}  // namespace vorn
