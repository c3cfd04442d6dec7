#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/pools/instance_pool.h"
#include "framework/state/state_machine.h"
#include "gameplay/balls/bullet_ready.h"
#include "gameplay/board/board.h"
#include "gameplay/board/level_rows.h"
#include "gameplay/board/round_record.h"
#include "gameplay/effects/scene_effect_manager.h"
#include "gameplay/game_statistics.h"
#include "gameplay/paths/road_mngr.h"
#include "gameplay/play_area.h"

namespace vorn {

class ResHolder;
class Template;

/// The one battle, used again for every level. It owns what a battle is made of; its states play the rounds.
///
/// Views post to it, as in `Notify(SceneEvt::PropMissile)`, and hear from it through `UIEvents`.
class GameScene final : public SceneObject {
public:
    explicit GameScene(const PlayArea& area);
    ~GameScene() override;

    bool Init();
    void Fini() override;
    void LogicFrame();
    void Update() { mSm.Update(); }
    void OnDrawGizmos() { mSm.OnDrawGizmos(); }
    void OnApplicationPause(bool pause) { mSm.OnApplicationPause(pause); }

    // What the views read.

    int _currentLevel() const { return currentLevel; }
    const GameStatistics& gameStatistics() const { return mStatistics; }
    /// Whether there is an earlier round to take back to.
    bool canRollback() const { return mRoundDataList.size() > 1; }
    /// 0 for the first round.
    int iRound() const { return mRound; }
    /// The balls of this round's shot.
    int currentBalls() const { return mRows.level().mStartBallCount + mExtBulletNum + mAddBulletNum; }
    bool isVipAim() const { return mIsVipAim; }
    bool isPause() const { return mIsPause; }

    // The parts.

    const PlayArea& area() const { return mArea; }
    InstancePool& Pool() { return mPool; }
    Board& board() { return mBoard; }
    const Board& board() const { return mBoard; }
    LevelRows& rows() { return mRows; }
    RoadMngr& roadMngr() { return mRoadMngr; }
    SceneEffectManager& effects() { return mEffects; }
    StateMachine& sm() { return mSm; }
    const StateMachine& sm() const { return mSm; }

    // The level and its rounds.

    /// Ends whatever battle there is and gets ready for `RoundEnter`. False when the level cannot be loaded.
    bool LoadLevel(int level);
    void Clear();
    void RoundEnter(bool switchState);
    void RoundLeave();
    void NextRound();
    /// Hands over to the developer scene's start button.
    void Leave();
    /// Fills the board at the start of a level; later, moves it one row down.
    void AdvanceRows();
    /// The win: every row has been read, and no cell with hit points is left.
    bool IsAllCellDie() const { return !mRows.HasUnreadRow() && mBoard.IsScreenCellClear(); }
    /// Scores a destroyed cell by the hit points that it started with, and by its place in the round.
    void AddScore(int hp);
    void PreLoadEffects();

    // Balls and the launch point.

    /// The ball at the launch point.
    BulletReady& readyBullet() { return mBulletReady; }
    /// The ball that counts those that have landed.
    BulletReady& recycleBullet() { return mBulletRecycle; }
    /// Shows the ready ball at the launch point, with this round's number of balls.
    void ShowReadyBullet();
    Vec2 bulletOriPos() const { return mArea.bulletRoot->WorldPosition(); }
    Vec2 bulletStartPos() const { return bulletOriPos() + mOffsetPos; }
    /// Moves the launch point sideways only.
    void SetBulletPos(Vec2 bulletPos) { mOffsetPos = {bulletPos.x - bulletOriPos().x, 0}; }
    /// For the rest of the level.
    void NextRoundAddBulletNum(int num) { mAddBulletNum += num; }
    /// For this round only.
    void AddExtBullets(int num) { mExtBulletNum += num; }
    bool HasExtBullets() const { return mExtBulletNum > 0; }

    // Take-back.

    /// Adds a record of the round as it stands.
    void RecScene();
    /// Drops the last `nStep` records and restores the oldest of them. False when there are not that many.
    bool UndoRound(int nStep);

private:
    Node* MakeInstance(const std::string& path, Node& parent);
    void RevertRound(const RoundDataRec& roundRec);
    void RevertCell(const CellDataRec& rec);

    void OnPauseGame();
    void OnRestorGame();
    void OnLeaveGame();
    void OnUseGoldLine() { mIsVipAim = true; }
    void OnUseNormalLine() { mIsVipAim = false; }

    PlayArea mArea;
    std::unique_ptr<ResHolder> mHolder;
    std::map<std::string, std::shared_ptr<const Template>> mTemplates;
    InstancePool mPool;
    SceneEffectManager mEffects;
    Board mBoard{*this};
    LevelRows mRows{*this};
    RoadMngr mRoadMngr{mBoard};
    BulletReady mBulletReady{*this};
    BulletReady mBulletRecycle{*this};

    std::vector<RoundDataRec> mRoundDataList;
    GameStatistics mStatistics;
    Vec2 mOffsetPos{0};
    int currentLevel = 0;
    int mRound = 0;
    int mAddBulletNum = 0;
    int mExtBulletNum = 0;
    /// The cells destroyed in this round.
    int CollideIndex = 0;
    bool isFirstStart = true;
    bool mIsVipAim = false;
    bool mIsPause = false;
    bool mEffectsPreloaded = false;

    /// Last, because the states refer to all of the above.
    StateMachine mSm;
};

}  // namespace vorn
