/*
 * Carries a battle from one turn of the player to the next: rows move in, the round is judged and
 * recorded, and aiming begins. Other states here wait out a prop, restore an earlier round or
 * empty the scene.
 */
#include "gameplay/states/round_states.h"

#include "engine/scene/scene.h"
#include "framework/events/ui_events.h"
#include "gameplay/game_scene.h"
#include "gameplay/states/aim_state.h"

namespace vorn {
namespace {

constexpr int kLosingRow = KQ::ROW - 1;
constexpr int kWarningRow = KQ::ROW - 2;
constexpr float kSnapshotDelay = 0.1f;

}  // namespace

void StartState::OnEnter() {
    scene.AdvanceRows();
    Finish();
}

void StartState::Finish() {
    UIEvents& views = UIEvents::Instance();
    if (scene.board().RowHasHpCell(kLosingRow)) views.Notify(UIEvt::GameOver);
    // A view may change the state while it is being notified. Going on would then judge a round
    // that this state no longer runs.
    if (!IsCurrent()) return;
    if (scene.IsAllCellDie()) {
        views.Notify(UIEvt::ClearAll);
        if (IsCurrent()) ChangeState(Make<LeaveState>());
        return;
    }
    if (scene.board().RowHasHpCell(kWarningRow)) views.Notify(UIEvt::Warning);
    scene.PreLoadEffects();
    DelayChangeState(kSnapshotDelay, Make<SnapshotState>());
}

void SnapshotState::OnEnter() {
    scene.RecScene();
}

void SnapshotState::LogicFrame() {
    ChangeState(Make<AimState>());
}

void WaitState::OnEnter() {
    // The successor is settled on entry, and the delay only postpones it.
    if (scene.board().IsScreenCellClear()) {
        DelayChangeState(mDelayTime, Make<StartState>());
    } else {
        DelayChangeState(mDelayTime, Make<AimState>());
    }
    scene.ShowReadyBullet();
}

void WaitState::OnLeave() {
    // Dead cells stay on the board through the wait and are removed only on leaving.
    scene.board().ClearDieCell();
    scene.readyBullet().Show(false);
}

void RevokeState::OnEnter() {
    scene.UndoRound(nBackStep);
    const bool isEmpty = scene.board().isEmpty();
    // If the restored board is empty, no change is made here, and RoundEnter is told so.
    scene.RoundEnter(isEmpty);
    // The restored round is recorded again, so that the next take-back goes back one round and not two.
    if (!isEmpty) ChangeState(Make<SnapshotState>());
}

void LeaveState::OnEnter() {
    scene.Clear();
}

void TestLeaveState::OnEnter() {
    if (Node* button = Scene::Root().Find("UI Root/AnchorBottom/BtnStart")) button->SetActive(true);
}

}  // namespace vorn
