/*
 * Gives the battle's states their shared tools: changes that go through the scene's state machine,
 * and event bindings that are remembered so that leaving can undo them.
 */
#include "gameplay/states/game_state.h"

#include "gameplay/game_scene.h"

namespace vorn {

bool GameState::IsCurrent() const {
    return scene.sm().curState() == this;
}

void GameState::ChangeState(std::shared_ptr<IState> state) const {
    scene.sm().Change(std::move(state));
}

void GameState::DelayChangeState(float sec, std::shared_ptr<IState> state) {
    CallAfter(*this, sec, [this, state = std::move(state)] {
        // The state may have been left before the time is up; its planned change must not replace
        // the newer state.
        if (IsCurrent()) ChangeState(state);
    });
}

float GameState::GetBulletRadius() const {
    Bullet probe(scene);
    const float radius = probe.Load() ? probe.Radius() : 0;
    probe.Destroy();
    return radius;
}

void GameState::Bind(SceneEvt evt, EvtCallBack handler) {
    scene.BindEvt(evt, handler);
    mBindings.emplace_back(evt, std::move(handler));
}

void GameState::UnbindAll() {
    for (const auto& [evt, handler] : mBindings) scene.UnbindEvt(evt, handler);
    mBindings.clear();
}

}  // namespace vorn
