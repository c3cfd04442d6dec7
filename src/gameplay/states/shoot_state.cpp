#include "gameplay/states/shoot_state.h"

#include <algorithm>

#include "data/player/global_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/sprite.h"
#include "framework/config/game_config.h"
#include "framework/events/ui_events.h"
#include "framework/input/input_module.h"
#include "gameplay/balls/trans_road.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/game_scene.h"
#include "gameplay/states/props.h"
#include "gameplay/states/round_states.h"

namespace vorn {

ShootState::ShootState(GameScene& gameScene, Vec2 startDir)
    : GameState(gameScene),
      mWays(scene.roadMngr(), scene.board(), GetBulletRadius()),
      mStartDir(startDir),
      mBulletEndPos(scene.bulletStartPos()),
      mResidueBullet(std::max(scene.currentBalls(), 0)) {}

void ShootState::OnEnter() {
    scene.board().EnableGridCollider(false);
    scene.ShowReadyBullet();
    InputModule::Instance().ClearState();
    Bind(SceneEvt::CoverBullet, {this, &ShootState::OnCoverBullet});
    Bind(SceneEvt::PropBackRound, {this, &ShootState::OnBackRound});
    Bind(SceneEvt::ChangeUseBall, {this, &ShootState::OnBulletFaceChange});
    scene.BindEvtN(SceneEvt::ScatteButtle, {this, &ShootState::OnScatteBullet});
    UIEvents::Instance().Notify(UIEvt::ShowRecycle);
    mWays.InitFirstWay(scene.bulletStartPos(), mStartDir);
    GlobalData::SetBallShootNum(GlobalData::BallShootNum() + 1);
}

void ShootState::OnLeave() {
    UnbindAll();
    scene.UnbindEvtN(SceneEvt::ScatteButtle, {this, &ShootState::OnScatteBullet});
    SetNextBulletStartPos();
    for (const auto& bullet : mBulletList) ReleaseBullet(*bullet);
    mBulletList.clear();
    mWays.Clear();
    scene.board().ClearDieCell();
    scene.board().EnableGridCollider(true);
    scene.readyBullet().Show(false);
    scene.recycleBullet().Show(false);
}

void ShootState::LogicFrame() {
    if (scene.isPause()) return;
    passTime += Time::Delta();
    if (mResidueBullet == 0) {
        mWays.EndLaunch();
        scene.readyBullet().Show(false);
    }
    mWays.Prolong(mBulletEndPos);

    FlyWays();
    EmitBullet();
    EmitScatteBullet();
    if (mAliveCount < std::ssize(mBulletList)) {
        std::erase_if(mBulletList, [](const auto& bullet) { return !bullet->isLoaded(); });
    }

    if (mAliveCount == 0 && mResidueBullet == 0 && bulletBuf.empty()) return scene.NextRound();
    AnnounceSpeedUp();
}

float ShootState::bulletSpeedRatio() const {
    const GameConfig& config = GameConfig::Instance();
    if (passTime > config.time2) return mAliveCount < config.bulletNum2 ? config.speedRatio2 : config.speedRatio1;
    const bool firstStep = passTime >= config.time1 && passTime < config.time2;
    return firstStep && mAliveCount < config.bulletNum1 ? config.speedRatio1 : 1;
}

float ShootState::bulletSpeed() const {
    return GameConfig::Instance().bulletSpeed * kWorldUnit * bulletSpeedRatio();
}

float ShootState::intervalTime() const {
    return GameConfig::Instance().emitInterval() / bulletSpeedRatio();
}

void ShootState::AnnounceSpeedUp() {
    const GameConfig& config = GameConfig::Instance();
    const float ratio = bulletSpeedRatio();
    if ((ratio == config.speedRatio1 && !std::exchange(bStepOneSpeedUp, true)) ||
        (ratio == config.speedRatio2 && !std::exchange(bStepTwoSpeedUp, true))) {
        UIEvents::Instance().Notify(UIEvt::BulletSpeedUp);
    }
}

void ShootState::EmitBullet() {
    const float interval = intervalTime();
    for (mResidueTime += Time::Delta(); mResidueTime > interval && mResidueBullet > 0;) {
        mResidueTime -= interval;
        scene.readyBullet().SetNum(--mResidueBullet);
        CreateBullet(mWays.LaunchRoad(), mResidueTime);
    }
}

void ShootState::EmitScatteBullet() {
    // By index and by value: a released ball may open another cage at once. That cage bursts in this tick only if
    // it joined while a cage after the current one was still to come; one that joins behind the last waits a tick.
    size_t passed = 0;
    while (passed < bulletBuf.size()) {
        const bool last = passed + 1 == bulletBuf.size();
        ScatteUnit cage = bulletBuf[passed];
        Burst(cage);
        bulletBuf[passed++] = cage;
        if (last) break;
    }
    const auto spent = std::remove_if(bulletBuf.begin(), bulletBuf.begin() + static_cast<std::ptrdiff_t>(passed),
                                      [](const ScatteUnit& cage) { return cage.num <= 0; });
    bulletBuf.erase(spent, bulletBuf.begin() + static_cast<std::ptrdiff_t>(passed));
}

void ShootState::Burst(ScatteUnit& cage) {
    const float interval = intervalTime();
    cage.residueTime += Time::Delta();
    if (cage.residueTime <= interval) return;
    for (int k = 0; k < ShotWays::MAX_SCATTE_DIR && cage.num > 0; ++k, --cage.num) {
        CreateBullet(mWays.ScatteRoad(*cage.grid, k), cage.residueTime, "Balls_Add");
    }
    cage.residueTime -= interval;
}

void ShootState::CreateBullet(Road& road, float seconds, std::string_view spriteName) {
    Bullet& bullet = *mBulletList.emplace_back(std::make_unique<Bullet>(scene));
    if (!bullet.Load()) return;
    ++mAliveCount;
    if (!spriteName.empty()) bullet.comp()->baseImg->SetSprite(spriteName);
    bullet.Show(true);
    bullet.transRoad().ChangeRoad(&road);
    BulletFly(bullet, seconds * bulletSpeed());
}

void ShootState::ReleaseBullet(Bullet& bullet) {
    if (bullet.isLoaded()) --mAliveCount;
    bullet.Destroy();
}

// Way by way, and along each way from its first road, so that of the balls that reach cells in the same tick those
// on the older ways, and on a way those further back, come first. A ball moves once a tick, however far it goes.
void ShootState::FlyWays() {
    // Never reset: a ball kept from an earlier shot must not take this tick for one it has flown.
    static uint64_t ticks = 0;
    const uint64_t tick = ++ticks;
    mWays.ForEachWay([&](const Way& way) {
        // Each way at the speed of its own turn: balls that landed on an earlier one may have sped the flight up.
        const float distance = Time::Delta() * bulletSpeed();
        way.Walk([&](Road& road) {
            road.ForEach([&](SceneObject& child) {
                auto* bullet = dynamic_cast<Bullet*>(&child);
                if (bullet && bullet->isLoaded() && bullet->transRoad().FirstInTick(tick)) BulletFly(*bullet, distance);
            });
        });
    });
}

// What is left of the distance at a road's end is not carried over. A ball whose next road has yet to be found waits.
void ShootState::BulletFly(Bullet& bullet, float distance) {
    TransRoad& mover = bullet.transRoad();
    for (;; distance = 0) {
        Road& road = *mover.road();
        // Fetched before the hit: a kill cuts the next road off, and the ball that made it still bounces that way.
        Road* next = road.next();
        if (mover.ForwardDelta(distance) < 0) return;

        if (mover.TakeScatte() && road.secondGrid()) {
            if (road.way()->toCenter()) {
                const int k = Random::Game().Below(ShotWays::MAX_SCATTE_DIR);
                return mover.ChangeRoad(&mWays.FreshScatteRoad(*road.secondGrid(), k));
            }
            next = &mWays.ToGridCenter(road);
        }
        if (!next) {
            if (mover.AtEnd() && scene.roadMngr().IsBottomRoad(road)) Land(bullet, road.end());
            return;
        }
        mover.ChangeRoad(next);
    }
}

void ShootState::Land(Bullet& bullet, Vec2 point) {
    ReleaseBullet(bullet);
    BulletReady& landed = scene.recycleBullet();
    if (!std::exchange(isFirstArrive, true)) {
        mBulletEndPos = point;
        landed.ShowAt({point.x, scene.bulletStartPos().y});
        scene.readyBullet().ShowNumber(false);
    }
    // Balls from a cage are in the air without having been launched.
    landed.SetNum(std::max(scene.currentBalls() - mResidueBullet - mAliveCount, 0));
}

void ShootState::SetNextBulletStartPos() const {
    if (isFirstArrive) scene.SetBulletPos(mBulletEndPos);
}

void ShootState::OnCoverBullet() {
    mResidueBullet = 0;
    for (const auto& bullet : mBulletList) {
        bullet->transRoad().ChangeRoad(&mWays.HomeRoad(bullet->trans().WorldPosition(), mBulletEndPos));
    }
}

void ShootState::OnBackRound() {
    if (!scene.canRollback()) return;
    PayForProp(SceneEvt::PropBackRound);
    scene.effects().ShowEffect(Vec2(0), BrickEffect::Back);
    ChangeState(Make<RevokeState>(1));
}

void ShootState::OnBulletFaceChange() {
    for (const auto& bullet : mBulletList) bullet->RefreshImg();
    scene.readyBullet().RefreshImg();
    scene.recycleBullet().RefreshImg();
}

void ShootState::OnScatteBullet(const EvtArgs& args) {
    bulletBuf.push_back({args.Get<Grid*>(0), args.Get<int>(1)});
}

}  // namespace vorn
