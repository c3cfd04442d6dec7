#pragma once
#include "gameplay/balls/sight_line.h"
#include "gameplay/paths/way.h"
#include "gameplay/states/game_state.h"

namespace vorn {

struct InputEvent;

/// The player's turn: a finger on the board aims, lifting it shoots, and props may be used.
/// It knows nothing of pause or loss; a view that must keep touches away covers the screen with a hit box.
class AimState final : public GameState {
public:
    explicit AimState(GameScene& gameScene) : GameState(gameScene), mSightLines(gameScene) {}

    void OnEnter() override;
    void OnLeave() override;
    void LogicFrame() override;

    /// The path of the aim line.
    const Way& auxWay() const { return mAuxWay; }

private:
    void Listen();
    void StopListening();

    void OnTouch(const InputEvent& touch);
    void OnDrag(const InputEvent& touch);
    void OnShoot(const InputEvent& touch);
    void OnFakeHandPos();
    static bool IsClickUI(Vec2 screenPos);
    /// Whether the touch is the interface's; if so, the aim line goes away.
    bool YieldToUI(Vec2 screenPos);
    void Pathfinder(Vec2 screenPos);

    void OnPropAddBall();
    void OnPropMissile();
    void OnPropClearLine1();
    void OnPropClearLine3();
    void OnPropRebound();
    void OnBackRound();
    void OnChangeUseBall();
    void CheckGameSuc();

    Way mAuxWay;
    SightLine mSightLines;
    /// The current touch began on the interface.
    bool bClickUI = false;
    float mBulletRadius = 0;
    Vec2 mDir{0, 1};
};

}  // namespace vorn
