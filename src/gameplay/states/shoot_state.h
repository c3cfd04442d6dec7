#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gameplay/balls/bullet.h"
#include "gameplay/paths/shot_ways.h"
#include "gameplay/states/game_state.h"

namespace vorn {

/// One shot: launches the round's balls, hands them from road to road, and ends the round when the last has landed.
class ShootState final : public GameState {
public:
    ShootState(GameScene& gameScene, Vec2 startDir);

    void OnEnter() override;
    void OnLeave() override;
    void LogicFrame() override;

    /// The balls in the air, oldest first.
    std::span<const std::unique_ptr<Bullet>> bullets() const { return mBulletList; }
    int aliveBulletCount() const { return mAliveCount; }

private:
    /// A cage that is still releasing balls.
    struct ScatteUnit {
        Grid* grid = nullptr;
        int num = 0;
        float residueTime = 0;
    };

    float bulletSpeedRatio() const;
    /// Design units a second.
    float bulletSpeed() const;
    float intervalTime() const;
    void AnnounceSpeedUp();

    void EmitBullet();
    void EmitScatteBullet();
    void Burst(ScatteUnit& cage);
    /// Makes a ball that has been under way on `road` for that long.
    void CreateBullet(Road& road, float seconds, std::string_view spriteName = {});
    void ReleaseBullet(Bullet& bullet);

    void FlyWays();
    void BulletFly(Bullet& bullet, float distance);
    void Land(Bullet& bullet, Vec2 point);
    void SetNextBulletStartPos() const;

    void OnCoverBullet();
    void OnBackRound();
    void OnBulletFaceChange();
    void OnScatteBullet(const EvtArgs& args);

    ShotWays mWays;
    /// A ball that has landed stays here, unloaded, to the end of the tick.
    std::vector<std::unique_ptr<Bullet>> mBulletList;
    std::vector<ScatteUnit> bulletBuf;
    int mAliveCount = 0;

    Vec2 mStartDir;
    /// Where the first ball landed; until then, the launch point.
    Vec2 mBulletEndPos;
    bool isFirstArrive = false;

    /// The balls still to be launched, and the time that has not been spent on launching any.
    int mResidueBullet;
    float mResidueTime = 0;

    float passTime = 0;
    bool bStepOneSpeedUp = false;
    bool bStepTwoSpeedUp = false;
};

}  // namespace vorn
