#pragma once
#include "gameplay/states/game_state.h"

namespace vorn {

/// Moves the rows, then looks for a loss, a win and a warning. A loss is only announced: the round goes on, under
/// the offer to continue.
class StartState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;

private:
    void Finish();
};

/// Records the round for a take-back.
class SnapshotState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
    void LogicFrame() override;
};

/// Lets a prop's effects play. If it has cleared the board, new rows come in within the same round.
class WaitState final : public GameState {
public:
    WaitState(GameScene& gameScene, float delayTime) : GameState(gameScene), mDelayTime(delayTime) {}

    void OnEnter() override;
    void OnLeave() override;

private:
    float mDelayTime;
};

/// The take-back: with one step to the start of this round, with two to the start of the round before.
class RevokeState final : public GameState {
public:
    RevokeState(GameScene& gameScene, int backStep) : GameState(gameScene), nBackStep(backStep) {}

    void OnEnter() override;

private:
    int nBackStep;
};

/// The board is empty until the next level starts.
class LeaveState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
};

/// Brings back the developer scene's start button.
class TestLeaveState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
};

}  // namespace vorn
