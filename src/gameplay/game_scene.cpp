/*
 * Runs one battle after another on the same board, pool and rows. LoadLevel clears what the last
 * battle left and fills the rows, RoundEnter puts the state machine into its start state, and
 * NextRound closes one round and opens the next. RecScene stores snapshots of the rounds, from
 * which UndoRound rebuilds the board, score and launch point. Requests arrive as the scene events
 * bound in Init.
 */
#include "gameplay/game_scene.h"

#include "data/levels/level_data_manager.h"
#include "engine/scene/template.h"
#include "framework/events/ui_events.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/cells/cell.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/states/round_states.h"

namespace vorn {
namespace {

/// Each cell destroyed in a round is worth this much more than the one before it.
constexpr int kScorePerPlace = 10;

}  // namespace

GameScene::GameScene(const PlayArea& area)
    : mArea(area),
      mHolder(ResMngr::CreateHolder()),
      mPool("scene", std::bind_front(&GameScene::MakeInstance, this)),
      mEffects(mPool, *area.effectRoot) {}

GameScene::~GameScene() = default;

Node* GameScene::MakeInstance(const std::string& path, Node& parent) {
    // The path gets its entry before the load, so a template that failed to load stays null and is
    // not asked for again until the scene is rebuilt.
    auto [entry, isNew] = mTemplates.try_emplace(path);
    if (isNew) entry->second = mHolder->LoadAsset<Template>(path);
    return entry->second ? entry->second->Instantiate(parent) : nullptr;
}

bool GameScene::Init() {
    BindEvt(SceneEvt::PauseGame, {this, &GameScene::OnPauseGame});
    BindEvt(SceneEvt::RestorGame, {this, &GameScene::OnRestorGame});
    BindEvt(SceneEvt::LeaveGame, {this, &GameScene::OnLeaveGame});
    BindEvt(SceneEvt::UseGoldLine, {this, &GameScene::OnUseGoldLine});
    BindEvt(SceneEvt::UseNormalLine, {this, &GameScene::OnUseNormalLine});
    return mBoard.CreateChessboard();
}

void GameScene::Fini() {
    // The states refer to the board, rows and balls, so the current one ends before these are
    // cleared. The pool and the asset holder follow once the cells and balls have been let go.
    mSm.Change(nullptr);
    Clear();
    mPool.Dispose();
    mHolder->Dispose();
    SceneObject::Fini();
}

void GameScene::LogicFrame() {
    mSm.LogicFrame();
    mEffects.RemoveFinEff();
}

void GameScene::OnPauseGame() {
    mIsPause = true;
    mBoard.NotifyGrids(SceneEvt::PauseGame);
}

void GameScene::OnRestorGame() {
    mIsPause = false;
    mBoard.NotifyGrids(SceneEvt::RestorGame);
}

void GameScene::OnLeaveGame() {
    mSm.Change(std::make_shared<LeaveState>(*this));
}

void GameScene::Leave() {
    mSm.Change(std::make_shared<TestLeaveState>(*this));
}

bool GameScene::LoadLevel(int level) {
    currentLevel = level;
    LevelDataManager& store = LevelDataManager::Instance();
    // Returns before the state machine and the board are touched.
    if (!store.LoadLevelData(level)) return false;
    // A shot that is still under way must end first, or it would move the new level's launch point.
    mSm.Change(nullptr);
    Clear();
    mRows.Reset(*store.levelData());
    return mBulletReady.Load() && mBulletRecycle.Load();
}

void GameScene::Clear() {
    mRoundDataList.clear();
    mBoard.HideAllCells();
    mBoard.ClearRebound(true);
    mRows.Reset({});
    mBulletReady.Destroy();
    mBulletRecycle.Destroy();
    mRound = mAddBulletNum = mExtBulletNum = 0;
    isFirstStart = true;
    mOffsetPos = Vec2(0);
    mStatistics.Clear();
}

void GameScene::RoundEnter(bool switchState) {
    mIsPause = false;
    // Restarts the series that AddScore counts, so the first cell of a round earns the smallest
    // bonus.
    CollideIndex = 0;
    if (switchState) mSm.Change(std::make_shared<StartState>(*this));
    mBoard.NotifyGrids(SceneEvt::RoundBeg);
}

void GameScene::RoundLeave() {
    // Zeroed before the notices go out, so a listener that reads currentBalls no longer sees this
    // round's extra balls.
    mExtBulletNum = 0;
    CollideIndex = 0;
    mBoard.NotifyGrids(SceneEvt::RoundEnd);
    UIEvents::Instance().Notify(UIEvt::RoundEnd);
}

void GameScene::NextRound() {
    // Runs before the number goes up, so listeners to the round's end still read the number of the
    // round that ended.
    RoundLeave();
    ++mRound;
    RoundEnter(true);
}

void GameScene::AdvanceRows() {
    // The exchange clears the flag whatever the round is, so the rows enter once and move down
    // from then on. RevertRound sets the flag again when it returns to round 0.
    if (std::exchange(isFirstStart, false) && mRound == 0) {
        mRows.RowEnterScene();
    } else {
        mRows.SceneRowGoDown();
    }
    mBoard.CheckImgRefresh();
}

void GameScene::AddScore(int hp) {
    // The counter goes up before it is used: two cells of 5 hit points in one round give 5 + 10 =
    // 15, then 5 + 20 = 25.
    mStatistics.AddScore(hp + kScorePerPlace * ++CollideIndex);
    mStatistics.AddBrick(1);
    UIEvents::Instance().Notify(UIEvt::ScoreChange);
}

void GameScene::PreLoadEffects() {
    // Clear leaves this flag alone, so later levels do not request the effects again.
    if (std::exchange(mEffectsPreloaded, true)) return;
    for (const std::string_view path : BrickEffect::kAll) ResMngr::LoadAssetAsync<Template>(std::string(path));
}

void GameScene::ShowReadyBullet() {
    mBulletReady.ShowAt(bulletStartPos());
    mBulletReady.SetNum(currentBalls());
}

void GameScene::RecScene() {
    // The extra balls are left out, since they belong to a single round; RevertRound sets them to
    // 0.
    RoundDataRec rec{{}, mRound, mAddBulletNum, mRows.progress(), mOffsetPos, mStatistics};
    mBoard.ForeachGrid([&](const Grid& grid) {
        if (const Cell* cell = grid.cell()) {
            // Keeps both the cell's own coordinate, by which the rows find it again, and that of
            // the grid it stands on, which changes as rows move down.
            rec.mCellList.push_back({cell->coord(), grid.coord(), cell->HP(), cell->Ice(), cell->isOpen()});
        }
    });
    mRoundDataList.push_back(std::move(rec));
}

bool GameScene::UndoRound(int nStep) {
    if (nStep < 1 || nStep > std::ssize(mRoundDataList)) return false;
    // With 5 records and nStep 2 this is the fourth; it is restored, then the fourth and fifth are
    // erased and 3 remain. The erase comes last because RevertRound reads the record in place.
    const auto restored = mRoundDataList.end() - nStep;
    RevertRound(*restored);
    mRoundDataList.erase(restored, mRoundDataList.end());
    return true;
}

void GameScene::RevertRound(const RoundDataRec& roundRec) {
    mRound = roundRec.mRound;
    isFirstStart = mRound == 0;
    mOffsetPos = roundRec.mOffsetPos;
    mStatistics = roundRec.mStatistics;
    mAddBulletNum = roundRec.mAddBulletNum;
    mExtBulletNum = 0;
    mBoard.HideAllCells();
    // The rows go back before the cells do, because RevertCell fetches each cell from them.
    mRows.Rewind(roundRec.mProgress);
    for (const CellDataRec& rec : roundRec.mCellList) RevertCell(rec);
    mBoard.CheckImgRefresh();
}

// The cell gets new behaviours, so that nothing is left of the undone rounds: not a sprite, not a laser's wear.
void GameScene::RevertCell(const CellDataRec& rec) {
    Cell* cell = mRows.GetCell(rec.mCoord);
    Grid* grid = mBoard.GetGrid(rec.mGridCoord.y, rec.mGridCoord.x);
    if (!cell || !grid) return;
    // Works on a copy: hit points, ice and open state come from the record, everything else from
    // the cell's present data.
    CellData data = cell->data();
    data.hp = rec.mHp;
    data.ice = rec.mIce;
    data.open = rec.mOpen;
    if (!cell->Reload(data)) return;
    cell->Show(true);
    grid->AttachCell(*cell);
}

}  // namespace vorn
