#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/events/event_ids.h"
#include "framework/events/observer.h"
#include "framework/state/state_machine.h"

namespace vorn {

class GameScene;

/// The base of the battle's states. A new one is made for every change.
///
///     Start -> Snapshot -> Aim -> Shoot -> Start ...     a round
///     Aim -> Wait -> Aim or Start                        a prop that destroys cells
///     Aim or Shoot -> Revoke -> Snapshot or Start        a take-back
///     any -> Leave                                       a win, or the player leaves
class GameState : public IState {
public:
    explicit GameState(GameScene& gameScene) : scene(gameScene) {}

    void OnLeave() override { UnbindAll(); }

protected:
    template <class State, class... Args>
    std::shared_ptr<State> Make(Args... args) const {
        return std::make_shared<State>(scene, args...);
    }

    bool IsCurrent() const;
    void ChangeState(std::shared_ptr<IState> state) const;
    /// After that much game time, unless this state has been left by then.
    void DelayChangeState(float sec, std::shared_ptr<IState> state);
    float GetBulletRadius() const;

    /// Hears an event that is posted to the scene, until this state is left.
    void Bind(SceneEvt evt, EvtCallBack handler);
    void UnbindAll();

    GameScene& scene;

private:
    std::vector<std::pair<SceneEvt, EvtCallBack>> mBindings;
};

}  // namespace vorn
