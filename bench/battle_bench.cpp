#include <benchmark/benchmark.h>

#include "battle/headless_battle.h"
#include "bench_board.h"
#include "engine/render/frame_builder.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {
namespace {

/// A shot with all its balls in the air, where a shield that never breaks keeps them.
class EndlessShot : public HeadlessBattle {
public:
    explicit EndlessShot(int balls) {
        Start(BenchLevel(balls));
        scene().board().RaiseShield(std::numeric_limits<int>::max());
        Shoot(62);
        // Past the last speed-up, so that every size is measured at the same speed.
        Frames(15 * 60);
        while (Flying() < balls) Frames(1);
    }

    int Flying() const { return State<ShootState>()->aliveBulletCount(); }
};

/// One whole frame of the game, with its effects and sounds, without drawing.
void Flight(benchmark::State& state) {
    EndlessShot shot(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto step : state) shot.Frames(1);
    state.counters["balls"] = shot.Flying();
}

/// The same, and the list of what to draw: all that is done before the renderer.
void Frame(benchmark::State& state) {
    EndlessShot shot(static_cast<int>(state.range()));
    FrameBuilder builder;
    const Viewport viewport({540, 960}, 0);
    int mostDrawCalls = builder.Build(viewport).DrawCalls();
    for ([[maybe_unused]] auto step : state) {
        shot.Frames(1);
        mostDrawCalls = std::max(mostDrawCalls, builder.Build(viewport).DrawCalls());
    }
    state.counters["balls"] = shot.Flying();
    state.counters["drawCalls"] = mostDrawCalls;
}

/// A shipped level from its start to a win or a loss, shot at fixed angles, as the level bot would run it.
void Level(benchmark::State& state) {
    HeadlessBattle battle;
    battle.scene().effects().SetEnabled(false);
    int shots = 0;
    for ([[maybe_unused]] auto step : state) {
        if (!battle.Start(static_cast<int>(state.range()))) return state.SkipWithError("no such level");
        for (shots = 0; !battle.IsWon() && !battle.IsLost(); ++shots) {
            battle.Shoot(static_cast<float>(20 + shots * 37 % 140));
            while (!battle.Settle()) battle.scene().Notify(SceneEvt::CoverBullet);
        }
    }
    state.counters["shots"] = shots;
}

BENCHMARK(Flight)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Level)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn
